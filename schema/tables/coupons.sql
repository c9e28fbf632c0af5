-- Discount coupons. The promotions (V_MA_PUNTOS, kept outside this program: active flag, period,
-- what a voucher line must hold, numbered raffle coupons with their next number and bound, the
-- coupon's printer and report file, the company logo stored at the first print) and their
-- amount ranges (V_MA_PUNTOS_DET: how many coupons a voucher amount earns).
CREATE TABLE V_MA_PUNTOS (
  ID                INT           NOT NULL,
  DESCRIPCION       VARCHAR(100)  NULL,
  BAJA              SMALLINT      NULL DEFAULT (0),
  FH_DESDE          DATETIME      NULL,
  FH_HASTA          DATETIME      NULL,
  CONDICION         SMALLINT      NULL DEFAULT (0),
  LISTA_CONDICIONES VARCHAR(1000) NULL,
  SOLO_VIGENCIA     SMALLINT      NULL DEFAULT (0),
  OPCION            SMALLINT      NULL DEFAULT (1),
  VALOR             MONEY         NULL,
  CUPON_PROXIMO     INT           NULL,
  CUPON_HASTA       INT           NULL,
  IMPRESORA         VARCHAR(255)  NULL,
  RUTA_FORMULARIO   VARCHAR(255)  NULL,
  LOGO              IMAGE         NULL,
  CONSTRAINT PK_V_MA_PUNTOS PRIMARY KEY (ID)
);
CREATE TABLE V_MA_PUNTOS_DET (
  ID       INT IDENTITY(1,1) NOT NULL,
  ID_PADRE INT   NOT NULL,
  DESDE    MONEY NULL,
  HASTA    MONEY NULL,
  CANTIDAD INT   NULL,
  CONSTRAINT PK_V_MA_PUNTOS_DET PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MA_PUNTOS_DET_PADRE ON V_MA_PUNTOS_DET (ID_PADRE);
-- The printed coupons (and those of test prints): the promotion, the day, the point of sale, the
-- control number, the cash box, the raffle number of numbered promotions and the coupon code.
CREATE TABLE V_MV_PUNTOS_IMPRESOS (
  ID             INT IDENTITY(1,1) NOT NULL,
  ID_PADRE       INT          NULL,
  FH_IMPRESO     DATETIME     NULL,
  SUCURSAL       INT          NULL,
  NUMERO_CONTROL INT          NULL,
  CAJA_EMISION   VARCHAR(4)   NULL,
  NUMERO_SORTEO  INT          NULL,
  CODIGOBARRA    VARCHAR(30)  NULL,
  CONSTRAINT PK_V_MV_PUNTOS_IMPRESOS PRIMARY KEY (ID)
);
CREATE TABLE V_MV_PUNTOS_IMPRESOS_PRUEBAS (
  ID             INT IDENTITY(1,1) NOT NULL,
  ID_PADRE       INT          NULL,
  FH_IMPRESO     DATETIME     NULL,
  SUCURSAL       INT          NULL,
  NUMERO_CONTROL INT          NULL,
  CAJA_EMISION   VARCHAR(4)   NULL,
  NUMERO_SORTEO  INT          NULL,
  CODIGOBARRA    VARCHAR(30)  NULL,
  CONSTRAINT PK_V_MV_PUNTOS_IMPRESOS_PRUEBAS PRIMARY KEY (ID)
);
-- The coupon being printed, one per user: what the coupon report reads beside the promotion.
CREATE TABLE AUX_MA_PUNTOS (
  ID         INT IDENTITY(1,1) NOT NULL,
  USUARIO    VARCHAR(50) NULL,
  ID_BARRA   INT         NULL,
  CBARRA     VARCHAR(30) NULL,
  ES_PRUEBAS SMALLINT    NULL,
  ID_PADRE   INT         NULL,
  CONSTRAINT PK_AUX_MA_PUNTOS PRIMARY KEY (ID)
);
-- The company's logos by key ('LOGOEMPRESA': the company logo) and the path of their file.
CREATE TABLE TA_LOGOS (
  IDLOGO      VARCHAR(20)  NOT NULL,
  DESCRIPCION VARCHAR(100) NULL,
  RUTA        VARCHAR(255) NULL,
  CONSTRAINT PK_TA_LOGOS PRIMARY KEY (IDLOGO)
);
