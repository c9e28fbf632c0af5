-- Cost centres of the accounts and the finished reconciliations of accounts.

-- The default split of an account over cost centres, one row per centre (the centres allowed for
-- the account). VARIABLEPORUD: the split depends on the business unit (MA_CUENTASCCOSTO_UNEG);
-- PIDECONFIRMACION: 1 puts a complete split into the save unseen, else the operator confirms it.
CREATE TABLE MA_CUENTASCCOSTO (
  CODIGO           VARCHAR(20) NOT NULL,
  CCOSTO           VARCHAR(20) NOT NULL,
  PORCENTAJE       FLOAT       NULL,
  VARIABLEPORUD    BIT         NULL,
  PIDECONFIRMACION BIT         NULL,
  CONSTRAINT PK_MA_CUENTASCCOSTO PRIMARY KEY (CODIGO, CCOSTO)
);

-- The split of an account for one business unit.
CREATE TABLE MA_CUENTASCCOSTO_UNEG (
  CODIGO     VARCHAR(20) NOT NULL,
  UNEGOCIO   VARCHAR(4)  NOT NULL,
  CCOSTO     VARCHAR(20) NOT NULL,
  PORCENTAJE FLOAT       NULL,
  CONSTRAINT PK_MA_CUENTASCCOSTO_UNEG PRIMARY KEY (CODIGO, UNEGOCIO, CCOSTO)
);

-- Shared distributions that accounts name in MA_CUENTAS.CC_DIST, one row per centre.
CREATE TABLE MA_CUENTAS_CCDIST (
  CODIGO           VARCHAR(4)  NOT NULL,
  NOMBRE           VARCHAR(50) NULL,
  CONCEPTO         VARCHAR(50) NULL,
  CCOSTO           VARCHAR(20) NOT NULL,
  PORCENTAJE       FLOAT       NULL,
  PIDECONFIRMACION BIT         NULL,
  CONSTRAINT PK_MA_CUENTAS_CCDIST PRIMARY KEY (CODIGO, CCOSTO)
);

-- The reconciliations of accounts over a closed range of dates; a finished one (FINALIZADA 1)
-- takes no new journal line of its account within its dates (the view VT_CUENTAS_CONC).
CREATE TABLE MV_CONCILIACIONES (
  IDCONCILIACION INT         NOT NULL,
  CUENTA         VARCHAR(20) NOT NULL,
  FECHAD         DATETIME    NOT NULL,
  FECHAH         DATETIME    NOT NULL,
  FINALIZADA     BIT         NOT NULL DEFAULT (0),
  CONSTRAINT PK_MV_CONCILIACIONES PRIMARY KEY (IDCONCILIACION, CUENTA)
);
