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

-- The bonus vouchers of a bonus book; TC and IDCOMPROBANTE name the voucher that took the
-- bonus in payment.
CREATE TABLE v_mv_bonos (
  ID            INT IDENTITY(1,1) NOT NULL,
  IDTIPOBONO    VARCHAR(4)    NOT NULL,
  IDBONO        INT           NOT NULL,
  IMPORTE       MONEY         NULL,
  TC            VARCHAR(4)    NULL,
  IDCOMPROBANTE VARCHAR(20)   NULL,
  CONSTRAINT PK_v_mv_bonos PRIMARY KEY (ID)
);
CREATE INDEX IX_v_mv_bonos_BONO ON v_mv_bonos (IDTIPOBONO, IDBONO);

-- The received bonus vouchers of a customer, by reception date; IDNC names the credit note
-- made of them.
CREATE TABLE V_MV_BONOS_DETALLE (
  ID             INT IDENTITY(1,1) NOT NULL,
  CUENTA         VARCHAR(20)   NULL,
  FECHARECEPCION VARCHAR(30)   NULL,
  IMPORTE        MONEY         NULL,
  IDNC           VARCHAR(20)   NULL,
  CONSTRAINT PK_V_MV_BONOS_DETALLE PRIMARY KEY (ID)
);
