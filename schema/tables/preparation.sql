-- Order preparations (written by the suite's preparation program, read here): a preparation
-- is finished once FECHA_FINALIZACION is set. Its rows are MV_PREPARACION_DETALLES.
CREATE TABLE MV_PREPARACION (
  IDPREPARACION      INT          NOT NULL,
  FECHA              DATETIME     NULL,
  FECHA_FINALIZACION DATETIME     NULL,
  CONSTRAINT PK_MV_PREPARACION PRIMARY KEY (IDPREPARACION)
);
