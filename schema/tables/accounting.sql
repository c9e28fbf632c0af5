-- Accounting: journal lines and their cost-centre split, registers (sub-diaries), the voucher
-- types kept outside V_TA_CPTE, number-control rows, trips, chequebooks and cheques.

-- Journal lines: an entry is the lines that share [NUMERO ASIENTO] within one MES_OPERATIVO,
-- PERIODO and TIPO_REG. CUENTA comes first: a reversal copies the first column as it stands.
-- [DEBE-HABER]: "D" debit, "H" credit. ESTADO 0 annuls a line. The LIVA_ columns carry the VAT-book
-- amounts of the line on the customer's account.
CREATE TABLE MV_ASIENTOS (
  CUENTA            VARCHAR(20)  NOT NULL,
  TC                VARCHAR(4)   NOT NULL,
  SUCURSAL          VARCHAR(4)   NOT NULL,
  NUMERO            VARCHAR(9)   NOT NULL,
  LETRA             VARCHAR(1)   NOT NULL,
  SECUENCIA         INT          NULL,
  FECHA             DATETIME     NULL,
  [DEBE-HABER]      VARCHAR(1)   NULL,
  IMPORTE           MONEY        NULL,
  DETALLE           VARCHAR(255) NULL,
  [NUMERO ASIENTO]  INT          NULL,
  MES_OPERATIVO     SMALLINT     NULL,
  PERIODO           INT          NULL,
  TIPO_REG          VARCHAR(4)   NULL,
  CONCILIADO        SMALLINT     NULL DEFAULT (0),
  ESTADO            SMALLINT     NULL DEFAULT (1),
  CABCUENTA         VARCHAR(20)  NULL,
  TC_ORIGEN         VARCHAR(4)   NULL,
  CPTE_ORIGEN       VARCHAR(13)  NULL,
  LIVA_IMPNETOGRAV  MONEY        NULL,
  LIVA_TOTAL        MONEY        NULL,
  LIVA_IMPIVA       MONEY        NULL,
  LIVA_IMPIVA2      MONEY        NULL,
  -- Stock cost entries: the workstation's time, the user, the entry's currency, the entry's total
  -- and motive (CABIMPORTE, CABNOMBRE), the business unit and the cash box.
  FECHASUBDIARIO    DATETIME     NULL,
  FECHAHORA_GRABACION DATETIME   NULL,
  USUARIO_LOGEADO   VARCHAR(50)  NULL,
  MONEDA            VARCHAR(4)   NULL,
  COTIZACION        MONEY        NULL,
  CABIMPORTE        MONEY        NULL,
  CABNOMBRE         VARCHAR(50)  NULL,
  UNEGOCIO          VARCHAR(4)   NULL,
  IDCAJAS           VARCHAR(4)   NULL,
  rowguid           VARCHAR(36)  NULL,
  -- The save's journal lines: the customer's branch, seller and motive, the rest of the header and
  -- VAT-book block, the bank and card blocks of payment lines, the electronic authorisation code.
  SUCURSALCUENTA    INT          NULL,
  IDVENDEDOR        VARCHAR(4)   NULL,
  IDMOTIVO          VARCHAR(4)   NULL,
  CABCUIT           VARCHAR(20)  NULL,
  CABCONDIVA        VARCHAR(4)   NULL,
  LIVA_TIPO         VARCHAR(10)  NULL,
  LIVA_IMPNETONGRAV MONEY        NULL,
  LIVA_IMPIVAREC    MONEY        NULL,
  LIVA_IMPIVA3      MONEY        NULL,
  LIVA_EXENTO       MONEY        NULL,
  LIVA_ITC          MONEY        NULL,
  LIVA_RET_GANANCIAS MONEY       NULL,
  LIVA_RET_IBTOS    MONEY        NULL,
  LIVA_RET_PERC     MONEY        NULL,
  LIVA_ALICIVA      FLOAT        NULL,
  LIVA_ALICIVAREC   FLOAT        NULL,
  LIVA_ALICIVA2     FLOAT        NULL,
  LIVA_ALICIVA3     FLOAT        NULL,
  IDBANCO           VARCHAR(4)   NULL,
  NROCOMPROBANTEBANCARIO VARCHAR(30) NULL,
  CLEARING          INT          NULL,
  CHPROPIO          SMALLINT     NULL,
  VENCIMIENTO       DATETIME     NULL,
  CUENTAORIGEN      VARCHAR(20)  NULL,
  TJ_NROSOCIO       VARCHAR(30)  NULL,
  TJ_NROCUPON       VARCHAR(30)  NULL,
  TJ_CUOTAS         INT          NULL,
  TJ_AUTORIZO       VARCHAR(30)  NULL,
  TJ_OBSERVACIONES  VARCHAR(100) NULL,
  NROCAI            VARCHAR(20)  NULL,
  -- The due date of the CAE in NROCAI ("yyyymmdd").
  FHVTOCAI          VARCHAR(10)  NULL,
  -- The fourth VAT rate's amount of the VAT-book block (zeroed by an annulment).
  LIVA_IMPIVA4      MONEY        NULL
);
CREATE INDEX IX_MV_ASIENTOS_CPTE ON MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA);
CREATE INDEX IX_MV_ASIENTOS_NUMERO ON MV_ASIENTOS (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]);
-- The latest journal date of each point of sale of a voucher type (the voucher-date check).
CREATE INDEX IX_MV_ASIENTOS_FECHA ON MV_ASIENTOS (TC, SUCURSAL, FECHA);

-- The split of journal lines over cost centres.
CREATE TABLE MV_ASIENTOSCCOSTO (
  ID                INT IDENTITY(1,1) NOT NULL,
  CUENTA            VARCHAR(20)  NULL,
  TC                VARCHAR(4)   NULL,
  SUCURSAL          VARCHAR(4)   NULL,
  NUMERO            VARCHAR(9)   NULL,
  LETRA             VARCHAR(1)   NULL,
  IDCCOSTO          VARCHAR(4)   NULL,
  IMPORTE           MONEY        NULL,
  MES_OPERATIVO     SMALLINT     NULL,
  PERIODO           INT          NULL,
  TIPO_REG          VARCHAR(4)   NULL,
  [NUMERO ASIENTO]  INT          NULL,
  -- The journal line's side, currency, date and sequence, and the share of the centre (the save's
  -- split writes CCOSTO; IDCCOSTO is the older column of the same code).
  [DEBE-HABER]      VARCHAR(1)   NULL,
  MONEDA            VARCHAR(4)   NULL,
  FECHA             DATETIME     NULL,
  SECUENCIA         INT          NULL,
  CCOSTO            VARCHAR(20)  NULL,
  PORCENTAJE        FLOAT        NULL,
  CONSTRAINT PK_MV_ASIENTOSCCOSTO PRIMARY KEY (ID)
);

-- The registers (sub-diaries) and the register of each accounting voucher type.
CREATE TABLE MA_SUBDIARIOS (
  CODIGO      VARCHAR(4)  NOT NULL,
  DESCRIPCION VARCHAR(50) NULL,
  CONSTRAINT PK_MA_SUBDIARIOS PRIMARY KEY (CODIGO)
);
CREATE TABLE MA_SUBDIARIOSCOMPROBANTES (
  TC         VARCHAR(4) NOT NULL,
  Subdiario  VARCHAR(4) NULL,
  CONSTRAINT PK_MA_SUBDIARIOSCOMPROBANTES PRIMARY KEY (TC)
);

-- Voucher types and books kept outside V_TA_CPTE (same layout), by system.
CREATE TABLE TA_Comprobantes (
  CODIGO        VARCHAR(4)  NOT NULL,
  SISTEMA       VARCHAR(20) NOT NULL,
  TALONARIO     INT         NOT NULL DEFAULT (1),
  DESCRIPCION   VARCHAR(50) NULL,
  FechaHora_Modificacion DATETIME NULL,
  A_SUC_DEFAULT VARCHAR(4)  NULL,
  A_ULTIMO_NRO  INT         NULL,
  B_SUC_DEFAULT VARCHAR(4)  NULL,
  B_ULTIMO_NRO  INT         NULL,
  C_SUC_DEFAULT VARCHAR(4)  NULL,
  C_ULTIMO_NRO  INT         NULL,
  E_SUC_DEFAULT VARCHAR(4)  NULL,
  E_ULTIMO_NRO  INT         NULL,
  M_SUC_DEFAULT VARCHAR(4)  NULL,
  M_ULTIMO_NRO  INT         NULL,
  R_SUC_DEFAULT VARCHAR(4)  NULL,
  R_ULTIMO_NRO  INT         NULL,
  X_SUC_DEFAULT VARCHAR(4)  NULL,
  X_ULTIMO_NRO  INT         NULL,
  -- The rest of V_TA_CPTE's layout.
  UNEGOCIO      VARCHAR(4)  NULL,
  Letras        VARCHAR(10) NULL,
  Modificanumeracion VARCHAR(2) NULL,
  EXTERNO       VARCHAR(2)  NULL,
  DEBEHABER     VARCHAR(1)  NULL,
  ES            VARCHAR(1)  NULL,
  Signo         SMALLINT    NULL,
  PIDEVENCIMIENTO SMALLINT  NULL,
  FechaHora_Grabacion DATETIME NULL,
  IDDEPOSITO    VARCHAR(4)  NULL,
  A_NRO_DESDE   INT         NULL,
  A_NRO_HASTA   INT         NULL,
  VenceA        VARCHAR(10) NULL,
  ObservacionesA VARCHAR(255) NULL,
  CpteDGIA      VARCHAR(10) NULL,
  B_NRO_DESDE   INT         NULL,
  B_NRO_HASTA   INT         NULL,
  VenceB        VARCHAR(10) NULL,
  ObservacionesB VARCHAR(255) NULL,
  CpteDGIB      VARCHAR(10) NULL,
  C_NRO_DESDE   INT         NULL,
  C_NRO_HASTA   INT         NULL,
  VenceC        VARCHAR(10) NULL,
  ObservacionesC VARCHAR(255) NULL,
  CpteDGIC      VARCHAR(10) NULL,
  E_NRO_DESDE   INT         NULL,
  E_NRO_HASTA   INT         NULL,
  VenceE        VARCHAR(10) NULL,
  ObservacionesE VARCHAR(255) NULL,
  CpteDGIE      VARCHAR(10) NULL,
  M_NRO_DESDE   INT         NULL,
  M_NRO_HASTA   INT         NULL,
  VenceM        VARCHAR(10) NULL,
  ObservacionesM VARCHAR(255) NULL,
  CpteDGIM      VARCHAR(10) NULL,
  R_NRO_DESDE   INT         NULL,
  R_NRO_HASTA   INT         NULL,
  VenceR        VARCHAR(10) NULL,
  ObservacionesR VARCHAR(255) NULL,
  CpteDGIR      VARCHAR(10) NULL,
  X_NRO_DESDE   INT         NULL,
  X_NRO_HASTA   INT         NULL,
  VenceX        VARCHAR(10) NULL,
  ObservacionesX VARCHAR(255) NULL,
  CpteDGIX      VARCHAR(10) NULL,
  CONSTRAINT PK_TA_Comprobantes PRIMARY KEY (CODIGO, SISTEMA, TALONARIO)
);

-- Number-control rows: a voucher of an accounting type (or one whose save asked for it) took
-- this number.
CREATE TABLE V_MV_CTROL_CPTE (
  ID       INT IDENTITY(1,1) NOT NULL,
  TC       VARCHAR(4) NOT NULL,
  SUCURSAL VARCHAR(4) NOT NULL,
  NUMERO   VARCHAR(9) NOT NULL,
  LETRA    VARCHAR(1) NOT NULL,
  CONSTRAINT PK_V_MV_CTROL_CPTE PRIMARY KEY (ID)
);
-- A number is taken once: a second workstation that computed the same one is refused (2627).
CREATE UNIQUE INDEX IX_V_MV_CTROL_CPTE_CPTE ON V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA);

-- Trips (type "VJ"): the deliveries that delivery notes are tied to.
CREATE TABLE MV_VIAJES (
  TC            VARCHAR(4)  NOT NULL,
  IDCOMPROBANTE VARCHAR(20) NOT NULL,
  FECHA         DATETIME    NULL,
  CHOFER        VARCHAR(4)  NULL,
  ANULADA       SMALLINT    NOT NULL DEFAULT (0),
  -- The trip of a delivery note: vehicle, driver, seal, delivery place and load.
  VEHICULO      VARCHAR(50)   NULL,
  NOMBRE_CHOFER VARCHAR(100)  NULL,
  PRECINTO      VARCHAR(50)   NULL,
  OBSERVACIONES VARCHAR(255)  NULL,
  TOTAL_KILOS   DECIMAL(18,4) NULL,
  TOTAL_BULTOS  DECIMAL(18,4) NULL,
  TOTAL_M3      DECIMAL(18,4) NULL,
  CONSTRAINT PK_MV_VIAJES PRIMARY KEY (TC, IDCOMPROBANTE)
);

-- Chequebooks of the banks: the numbers of each series that may be issued, and the bank's
-- accounts for cheques and deferred cheques.
CREATE TABLE V_TA_CTRL_CHEQUERAS (
  ID                  INT IDENTITY(1,1) NOT NULL,
  IdBanco             VARCHAR(4)  NOT NULL,
  CuentaBanco         VARCHAR(20) NULL,
  CuentaBancoDiferido VARCHAR(20) NULL,
  Serie               VARCHAR(10) NULL,
  Numero_Desde        INT         NULL,
  Numero_Hasta        INT         NULL,
  CONSTRAINT PK_V_TA_CTRL_CHEQUERAS PRIMARY KEY (ID)
);

-- Cheques: received from other parties (PROPIO 0; ENCARTERA 1 while held) and own cheques issued
-- on a bank account (PROPIO 1). NroComprobanteBancario: the series, "-" and the number.
CREATE TABLE MV_CHEQUES (
  ID                     INT IDENTITY(1,1) NOT NULL,
  IdBanco                VARCHAR(4)  NULL,
  CUENTA                 VARCHAR(20) NULL,
  NroComprobanteBancario VARCHAR(30) NOT NULL,
  Importe                MONEY       NULL,
  FECHA                  DATETIME    NULL,
  PROPIO                 SMALLINT    NOT NULL DEFAULT (0),
  ENCARTERA              SMALLINT    NOT NULL DEFAULT (1),
  -- A received cheque as the payment grid takes it from the portfolio: due date, clearing term
  -- (hours) and the account it came from.
  VENCIMIENTO            DATETIME    NULL,
  CLEARING               SMALLINT    NULL,
  CUENTAORIGEN           VARCHAR(20) NULL,
  CONSTRAINT PK_MV_CHEQUES PRIMARY KEY (ID)
);
