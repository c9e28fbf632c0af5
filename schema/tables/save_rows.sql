-- The stock a voucher commits for a later delivery: one row per deposit, article, unit and lot
-- of its lines. A voucher's reservations are addressed by TC and IDCOMPROBANTE.
CREATE TABLE V_MV_RESERVAS (
  ID            INT IDENTITY(1,1) NOT NULL,
  IDDEPOSITO    VARCHAR(4)    NULL,
  IDPREPARACION INT           NULL,
  TC            VARCHAR(4)    NOT NULL,
  IDCOMPROBANTE VARCHAR(20)   NOT NULL,
  IDARTICULO    VARCHAR(25)   NOT NULL,
  IDUNIDAD      VARCHAR(4)    NULL,
  CANTIDAD      DECIMAL(18,4) NULL,
  NROLOTE       VARCHAR(25)   NULL,
  IDUNIDADBASE  VARCHAR(4)    NULL,
  CANTIDADUD    DECIMAL(18,4) NULL,
  EQUIV_UDBASE  DECIMAL(18,4) NULL,
  CONSTRAINT PK_V_MV_RESERVAS PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_RESERVAS_CPTE ON V_MV_RESERVAS (TC, IDCOMPROBANTE);

-- The voucher books sold to customers: book IDBONO of type IDTIPOBONO, the single vouchers DESDE
-- to HASTA at UNITARIO each, TOTAL the book's amount with VAT, recorded on FECHACARGA for CUENTA
-- (DESCRIPCIONCUENTA its name) and invoiced to the account CUENTACREDITO; ANULADO an annulled
-- book. A book is pending invoicing until the invoice that takes it stamps its TC and
-- IDCOMPROBANTE on it.
CREATE TABLE v_mv_bonos (
  ID                INT IDENTITY(1,1) NOT NULL,
  IDTIPOBONO        VARCHAR(4)    NOT NULL,
  IDBONO            INT           NOT NULL,
  IMPORTE           MONEY         NULL,
  FECHACARGA        DATETIME      NULL,
  CUENTA            VARCHAR(20)   NULL,
  DESCRIPCIONCUENTA VARCHAR(100)  NULL,
  DESDE             INT           NULL,
  HASTA             INT           NULL,
  UNITARIO          MONEY         NULL,
  TOTAL             MONEY         NULL,
  CUENTACREDITO     VARCHAR(20)   NULL,
  ANULADO           BIT           NULL,
  TC                VARCHAR(4)    NULL,
  IDCOMPROBANTE     VARCHAR(20)   NULL,
  CONSTRAINT PK_v_mv_bonos PRIMARY KEY (ID)
);
CREATE INDEX IX_v_mv_bonos_BONO ON v_mv_bonos (IDTIPOBONO, IDBONO);
CREATE INDEX IX_v_mv_bonos_CUENTA ON v_mv_bonos (CUENTA);

-- The received bonus vouchers of a customer, by reception date; IDNC names the credit note
-- made of them.
CREATE TABLE V_MV_BONOS_DETALLE (
  ID             INT IDENTITY(1,1) NOT NULL,
  CUENTA         VARCHAR(20)   NULL,
  FECHARECEPCION VARCHAR(30)   NULL,
  IMPORTE        MONEY         NULL,
  IDNC           VARCHAR(20)   NULL,
  -- The book the voucher belongs to (v_mv_bonos).
  IDBONO         INT           NULL,
  IDTIPOBONO     VARCHAR(4)    NULL,
  CONSTRAINT PK_V_MV_BONOS_DETALLE PRIMARY KEY (ID)
);
