-- The statistics database's own configuration store: the command time-out ("TimeOut", group
-- "BaseDeDatos") and the coordinates of the remote statistics servers ("grServer", "grdbname",
-- "gruser", "grpass" and the second set ending in 1). Same layout as the company database's
-- TA_CONFIGURACION.
CREATE TABLE TA_CONFIGURACION (
  ID              INT IDENTITY(1,1) NOT NULL,
  GRUPO           VARCHAR(50)  NULL DEFAULT ('DATOS'),
  CLAVE           VARCHAR(100) NOT NULL,
  VALOR           VARCHAR(MAX) NULL DEFAULT (''),
  VALORAUX        VARCHAR(MAX) NULL DEFAULT (''),
  PoliticaNegocio BIT          NOT NULL DEFAULT (0),
  CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (ID)
);
CREATE INDEX IX_TA_CONFIGURACION_CLAVE ON TA_CONFIGURACION (CLAVE, GRUPO);
