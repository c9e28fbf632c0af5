-- The selling company's structure: business units, deposits, cash boxes, remote points of sale,
-- accounts reserved to user groups and the tax accounts. The company itself (name, tax id, VAT
-- condition, address) lives in TA_CONFIGURACION, per business unit where the unit has its own
-- tax id.
--
-- Codes of units, deposits, cash boxes and points of sale are texts of 4 characters, right-aligned
-- with blanks on the left ("   1"); points of sale of vouchers (PDV) are 4 digits ("0001"). A unit
-- with USAEFC "SI" issues its electronic vouchers from its own PDV, under its own CUIT, with its own
-- certificate (RUTA_CRT) and private key (RUTA_KEY) files. SUCURSALCUENTA: the branch of the
-- distribution centre's account (configuration "CuentaCtroDist", MA_CUENTASSUC) that stands for
-- the unit, the account's branch of the unit's orders and transfers to another unit.

CREATE TABLE V_TA_UNIDADNEGOCIO (
  CODIGO                VARCHAR(4)   NOT NULL,
  DESCRIPCION           VARCHAR(50)  NULL,
  RAZON_SOCIAL          VARCHAR(100) NULL,
  CUIT                  VARCHAR(13)  NULL,
  PDV                   VARCHAR(4)   NULL,
  USAEFC                VARCHAR(2)   NULL,
  DEPOSITOSASOCIADOS    VARCHAR(50)  NULL,
  IDDEPOSITODIF         VARCHAR(4)   NULL,
  MOTIVOPARADIFERENCIAS VARCHAR(50)  NULL,
  MODIFICADIFERENCIAS   BIT          NULL,
  GRUPO                 VARCHAR(50)  NULL,
  RUTA_CRT              VARCHAR(255) NULL,
  RUTA_KEY              VARCHAR(255) NULL,
  ruta_reporte          VARCHAR(255) NULL,
  SUCURSALCUENTA        SMALLINT     NULL,
  CONSTRAINT PK_V_TA_UNIDADNEGOCIO PRIMARY KEY (CODIGO)
);

-- Deposits; an empty UNIDADNEGOCIO means the deposit serves every unit.
CREATE TABLE V_TA_DEPOSITO (
  IDDEPOSITO    VARCHAR(4)  NOT NULL,
  DESCRIPCION   VARCHAR(50) NULL,
  UNIDADNEGOCIO VARCHAR(4)  NULL,
  CONSTRAINT PK_V_TA_DEPOSITO PRIMARY KEY (IDDEPOSITO)
);

-- Cash boxes; an empty UNIDADNEGOCIO means the box is offered in every unit.
CREATE TABLE V_TA_CAJAS (
  IDCAJAS       VARCHAR(4)  NOT NULL,
  DESCRIPCION   VARCHAR(50) NULL,
  UNIDADNEGOCIO VARCHAR(4)  NULL,
  CONSTRAINT PK_V_TA_CAJAS PRIMARY KEY (IDCAJAS)
);

-- Remote points of sale: whether the last connection to each one worked, and what is pending to
-- be sent to it.
CREATE TABLE V_TA_TPV (
  CODIGO           VARCHAR(4)   NOT NULL,
  DESCRIPCION      VARCHAR(50)  NULL,
  SERVER           VARCHAR(100) NULL,
  CONECTADO        BIT          NOT NULL DEFAULT (0),
  ULTIMA_DETECCION DATETIME     NULL,
  PEND_CLIENTES    BIT          NOT NULL DEFAULT (0),
  PEND_PROVEEDORES BIT          NOT NULL DEFAULT (0),
  PEND_TABLAS      BIT          NOT NULL DEFAULT (0),
  PEND_ARTICULOS   BIT          NOT NULL DEFAULT (0),
  PEND_PRECIOS     BIT          NOT NULL DEFAULT (0),
  -- The point of sale's own base (replication target) and its login, its state and the table
  -- groups it does not take; the shop's identity at head office (the cloud settings).
  DBNAME           VARCHAR(255) NULL,
  USUARIO          VARCHAR(50)  NULL,
  PASSWORD         VARCHAR(100) NULL,
  INTERNET         BIT          NOT NULL DEFAULT (0),
  BAJA             BIT          NOT NULL DEFAULT (0),
  OL_EXCEPTOARTICULOS BIT       NULL,
  OL_EXCEPTOPRECIOS   BIT       NULL,
  OL_EXCEPTOCUENTAS   BIT       NULL,
  OL_EXCEPTOTABLAS    BIT       NULL,
  IDCLIENTE        VARCHAR(20)  NULL,
  CODCLIENTE       VARCHAR(20)  NULL,
  BASESERVIDOR     VARCHAR(255) NULL,
  SERVERREMOTO     VARCHAR(100) NULL,
  CONSTRAINT PK_V_TA_TPV PRIMARY KEY (CODIGO)
);

-- Accounts that only some user groups may use; an account without rows is open to everyone.
CREATE TABLE MA_CUENTAS_USUARIOS (
  CUENTA    VARCHAR(20) NOT NULL,
  GRUPOUSER VARCHAR(50) NOT NULL,
  CONSTRAINT PK_MA_CUENTAS_USUARIOS PRIMARY KEY (CUENTA, GRUPOUSER)
);

-- The VAT, perception and withholding accounts (only the first row is used).
CREATE TABLE TA_CUENTASIVA (
  ID           INT IDENTITY(1,1) NOT NULL,
  CFI_IVARI    VARCHAR(20) NULL,
  CFI_IVARI1   VARCHAR(20) NULL,
  CFI_IVARI2   VARCHAR(20) NULL,
  CFI_IVARI3   VARCHAR(20) NULL,
  CFI_IVARI4   VARCHAR(20) NULL,
  CFI_IVARI5   VARCHAR(20) NULL,
  CFI_RETPERC  VARCHAR(20) NULL,
  CFI_RETIGAN  VARCHAR(20) NULL,
  CFI_RETIBTOS VARCHAR(20) NULL,
  DFI_IVARI    VARCHAR(20) NULL,
  DFI_IVARNI   VARCHAR(20) NULL,
  DFI_IVAREC   VARCHAR(20) NULL,
  DFI_RETPERC  VARCHAR(20) NULL,
  DFI_RETIBTOS VARCHAR(20) NULL,
  DFI_IVARM    VARCHAR(20) NULL,
  DFI_IVACF    VARCHAR(20) NULL,
  -- Perceptions, internal taxes and discounts of sales (V_) and purchases (C_); withholdings and
  -- discounts of receipts (CB_) and payments (PG_).
  V_DFI_PERCIVA   VARCHAR(20) NULL,
  V_DFI_PERCIB    VARCHAR(20) NULL,
  V_DFI_IMPINT    VARCHAR(20) NULL,
  V_DFI_DESCUENTO VARCHAR(20) NULL,
  C_CFI_PERCIVA   VARCHAR(20) NULL,
  C_CFI_PERCIB    VARCHAR(20) NULL,
  C_CFI_PERCGAN   VARCHAR(20) NULL,
  C_CFI_IMPINT    VARCHAR(20) NULL,
  C_CFI_DESCUENTO VARCHAR(20) NULL,
  CB_RETIVA       VARCHAR(20) NULL,
  CB_RETGAN       VARCHAR(20) NULL,
  CB_RETIB        VARCHAR(20) NULL,
  CB_DESCUENTO    VARCHAR(20) NULL,
  PG_RETIVA       VARCHAR(20) NULL,
  PG_RETGAN       VARCHAR(20) NULL,
  PG_RETIB        VARCHAR(20) NULL,
  PG_DESCUENTO    VARCHAR(20) NULL,
  CONSTRAINT PK_TA_CUENTASIVA PRIMARY KEY (ID)
);
