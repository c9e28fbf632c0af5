-- Drivers of the delivery trips, the customers' automatic vouchers with their instalment
-- counters, and the additional charges waiting to be invoiced by period.

-- A driver: the trip of a delivery note takes the driver's name and vehicle from here.
CREATE TABLE MA_CHOFERES (
  CODIGO   VARCHAR(4)   NOT NULL,
  APELLIDO VARCHAR(50)  NULL,
  NOMBRES  VARCHAR(50)  NULL,
  VEHICULO VARCHAR(50)  NULL,
  CONSTRAINT PK_MA_CHOFERES PRIMARY KEY (CODIGO)
);

-- The automatic vouchers of a customer and the date of the last one saved.
CREATE TABLE MA_CUENTAS_AUTOCPTES (
  ID          INT IDENTITY(1,1) NOT NULL,
  CUENTA      VARCHAR(20)  NOT NULL,
  FECHAULTMOV DATETIME     NULL,
  CONSTRAINT PK_MA_CUENTAS_AUTOCPTES PRIMARY KEY (ID)
);

-- Their lines: CUOTAS instalments, NROULTIMACUOTA the last one invoiced.
CREATE TABLE MA_CUENTAS_AUTOCPTESDET (
  ID             INT IDENTITY(1,1) NOT NULL,
  CUENTA         VARCHAR(20)  NOT NULL,
  CUOTAS         INT          NULL DEFAULT (0),
  NROULTIMACUOTA INT          NOT NULL DEFAULT (0),
  CONSTRAINT PK_MA_CUENTAS_AUTOCPTESDET PRIMARY KEY (ID)
);

-- Additional charges of a customer for a period; FACTURADO 1 once a voucher invoiced them, with
-- that voucher's type and identifier in OBSERVACIONES.
CREATE TABLE V_MV_ADICIONALESAFACTURAR (
  ID            INT IDENTITY(1,1) NOT NULL,
  CUENTA        VARCHAR(20)  NOT NULL,
  PERIODO       VARCHAR(10)  NOT NULL,
  IMPORTE       MONEY        NULL,
  FACTURADO     SMALLINT     NOT NULL DEFAULT (0),
  OBSERVACIONES VARCHAR(255) NULL,
  CONSTRAINT PK_V_MV_ADICIONALESAFACTURAR PRIMARY KEY (ID)
);
