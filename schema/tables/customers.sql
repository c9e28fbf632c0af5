-- The customer side of the voucher header: the accounts' additional data (sellers with their
-- sale conditions, imputation, on-line perception code), the alerts shown when an account is
-- chosen, the day ranges of the sale conditions that fall due on a day of the next month, the
-- VAT conditions, the price-list headers with their validity, and the cheques and other values
-- received from customers that are still pending (tq_rp_chequespendiente adds them to the
-- balance that the credit check compares with the limit).

-- One row per account (CODIGO of MA_CUENTAS): its seller with the sale condition for that seller
-- and up to five further sellers with the condition each may grant.
CREATE TABLE MA_CUENTASADIC (
  CODIGO                  VARCHAR(20) NOT NULL,
  CODIGOIMPUTACION        VARCHAR(20) NULL,
  RETIBR_IDRETENCION      VARCHAR(10) NULL,
  RETIBR_IDRETENCIONONLINE VARCHAR(10) NULL,
  CLASIFICACION           VARCHAR(4)  NULL,
  IDCATEGORIA             VARCHAR(4)  NULL,
  IDVENDEDOR              VARCHAR(4)  NULL,
  IDCOND_CPRA_VTA         VARCHAR(4)  NULL,
  IDVENDEDOR1             VARCHAR(4)  NULL,
  IDVENDEDOR2             VARCHAR(4)  NULL,
  IDVENDEDOR3             VARCHAR(4)  NULL,
  IDVENDEDOR4             VARCHAR(4)  NULL,
  IDVENDEDOR5             VARCHAR(4)  NULL,
  IDCOND_CPRA_VTA_VDOR1   VARCHAR(4)  NULL,
  IDCOND_CPRA_VTA_VDOR2   VARCHAR(4)  NULL,
  IDCOND_CPRA_VTA_VDOR3   VARCHAR(4)  NULL,
  IDCOND_CPRA_VTA_VDOR4   VARCHAR(4)  NULL,
  IDCOND_CPRA_VTA_VDOR5   VARCHAR(4)  NULL,
  -- the customer's province, put in an empty province box before the save
  PROVINCIA               VARCHAR(4)  NULL,
  -- the customer's delivery zone, proposed by the save's delivery data
  ZONA                    VARCHAR(10) NULL,
  -- a supplier of the same locality: the order-taking load leaves its articles out (a yes/no
  -- text: empty, "0", "NO", "N", "FALSE", "FALSO" read as no)
  ProveedorLocal          VARCHAR(10) NULL,
  -- the commission percentage of a consignment customer, deducted from its invoices on a
  -- supplier's behalf
  CONSIGNACION            DECIMAL(18,4) NULL,
  -- the card an account registered from the occasional-customer window is given
  CONTACTO                VARCHAR(150) NULL,
  IDLISTA                 VARCHAR(4)  NULL,
  CLASE                   VARCHAR(4)  NULL,
  IDMOTIVOVTA             VARCHAR(4)  NULL,
  IDMOTIVOCPRA            VARCHAR(4)  NULL,
  CALLE                   VARCHAR(150) NULL,
  CPOSTAL                 VARCHAR(10) NULL,
  LOCALIDAD               VARCHAR(150) NULL,
  PAIS                    VARCHAR(4)  NULL,
  DOCUMENTO_TIPO          VARCHAR(4)  NULL,
  NUMERO_DOCUMENTO        VARCHAR(20) NULL,
  IVA                     VARCHAR(4)  NULL,
  MAIL                    VARCHAR(150) NULL,
  FAX                     VARCHAR(150) NULL,
  FCC_SIN_OC              SMALLINT    NULL,
  CONSTRAINT PK_MA_CUENTASADIC PRIMARY KEY (CODIGO)
);

-- Free-text alerts of an account; ACTIVO 1 shows them when the account is chosen.
CREATE TABLE MV_ALERTA (
  ID      INT IDENTITY(1,1) NOT NULL,
  CUENTA  VARCHAR(20)  NOT NULL,
  ACTIVO  SMALLINT     NOT NULL DEFAULT (1),
  MENSAJE VARCHAR(255) NULL,
  CONSTRAINT PK_MV_ALERTA PRIMARY KEY (ID)
);
CREATE INDEX IX_MV_ALERTA_CUENTA ON MV_ALERTA (CUENTA);

-- Day ranges of a sale condition whose CantidadDias is 999: a voucher dated up to day HASTA of
-- its month falls due on day VENCE of the next month.
CREATE TABLE V_TA_CPRA_VTADIAS (
  IDCOND_CPRA_VTA VARCHAR(4) NOT NULL,
  HASTA           INT        NOT NULL,
  VENCE           INT        NOT NULL,
  CONSTRAINT PK_V_TA_CPRA_VTADIAS PRIMARY KEY (IDCOND_CPRA_VTA, HASTA)
);

-- VAT conditions of the customers (CODIGO "1" responsible, "5" final consumer, "7" exempt...).
CREATE TABLE TA_CONDIVA (
  CODIGO      VARCHAR(4)  NOT NULL,
  DESCRIPCION VARCHAR(50) NULL,
  CONSTRAINT PK_TA_CONDIVA PRIMARY KEY (CODIGO)
);

-- Price-list headers: TIPOLISTA "V" sales, "C" purchases; empty validity dates never expire.
CREATE TABLE V_MA_PRECIOSCAB (
  IDLISTA       VARCHAR(4)  NOT NULL,
  NOMBRE        VARCHAR(50) NULL,
  TIPOLISTA     VARCHAR(1)  NOT NULL DEFAULT ('V'),
  VIGENCIADESDE DATETIME    NULL,
  VIGENCIAHASTA DATETIME    NULL,
  CONSTRAINT PK_V_MA_PRECIOSCAB PRIMARY KEY (IDLISTA, TIPOLISTA)
);

-- Cheques and other values received from a customer: pending until FECHA_ACREDITACION (empty:
-- not credited yet) and while not rejected.
CREATE TABLE MV_VALORES_CARTERA (
  ID                 INT IDENTITY(1,1) NOT NULL,
  CUENTA             VARCHAR(20) NOT NULL,
  NUMERO             VARCHAR(20) NULL,
  IMPORTE            MONEY       NOT NULL DEFAULT (0),
  FECHA_RECEPCION    DATETIME    NULL,
  FECHA_ACREDITACION DATETIME    NULL,
  RECHAZADO          BIT         NOT NULL DEFAULT (0),
  CONSTRAINT PK_MV_VALORES_CARTERA PRIMARY KEY (ID)
);
CREATE INDEX IX_MV_VALORES_CARTERA_CUENTA ON MV_VALORES_CARTERA (CUENTA);
