-- Standing charges of customer accounts, billed by the automatic vouchers the suite's callers
-- ask for: one header row per account and branch (the date of its last run) and its lines (a
-- plain charge, an instalment plan whose next instalment is NROULTIMACUOTA of CUOTAS, or a
-- stamp-duty line "ESTAMPCABA", which carries no VAT). DETALLE may hold "<PERIODO>", replaced
-- by the voucher's month and year.
CREATE TABLE MA_CUENTAS_AUTOCPTES (
  ID                 INT IDENTITY(1,1) NOT NULL,
  CUENTA             VARCHAR(20)  NOT NULL,
  SUCURSALCUENTA     INT          NOT NULL DEFAULT (0),
  FECHAULTIMOPROCESO DATETIME     NULL,
  CONSTRAINT PK_MA_CUENTAS_AUTOCPTES PRIMARY KEY (ID)
);
CREATE INDEX IX_MA_CUENTAS_AUTOCPTES_CUENTA ON MA_CUENTAS_AUTOCPTES (CUENTA, SUCURSALCUENTA);

CREATE TABLE MA_CUENTAS_AUTOCPTESDET (
  ID             INT IDENTITY(1,1) NOT NULL,
  CUENTA         VARCHAR(20)  NOT NULL,
  SUCURSALCUENTA INT          NOT NULL DEFAULT (0),
  DETALLE        VARCHAR(255) NULL,
  IMPORTE        MONEY        NULL,
  CUOTAS         INT          NULL,
  NROULTIMACUOTA INT          NULL,
  CONSTRAINT PK_MA_CUENTAS_AUTOCPTESDET PRIMARY KEY (ID)
);
CREATE INDEX IX_MA_CUENTAS_AUTOCPTESDET_CUENTA ON MA_CUENTAS_AUTOCPTESDET (CUENTA, SUCURSALCUENTA);

-- Order preparations (written by the suite's preparation program, read here): a preparation
-- is finished once FECHA_FINALIZACION is set. Its rows are MV_PREPARACION_DETALLES.
CREATE TABLE MV_PREPARACION (
  IDPREPARACION      INT          NOT NULL,
  FECHA              DATETIME     NULL,
  FECHA_FINALIZACION DATETIME     NULL,
  CONSTRAINT PK_MV_PREPARACION PRIMARY KEY (IDPREPARACION)
);
