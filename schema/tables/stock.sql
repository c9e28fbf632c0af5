-- The inputs an article is made of: per unit of the article (IDARTICULO), CANTIDAD of the input
-- article IDARTICULOINSUMO in its unit IDUNIDADINSUMO (blank: the line's unit). An input code
-- that begins with "*" is a free-text input (the text after the asterisk). Selling the article
-- consumes its inputs under an internal stock voucher "PE".
CREATE TABLE V_MA_INSUMOS (
  ID               INT IDENTITY(1,1) NOT NULL,
  IDARTICULO       VARCHAR(25)   NOT NULL,
  IDARTICULOINSUMO VARCHAR(25)   NOT NULL,
  IDUNIDADINSUMO   VARCHAR(4)    NULL,
  CANTIDAD         DECIMAL(18,6) NULL,
  CONSTRAINT PK_V_MA_INSUMOS PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MA_INSUMOS_ARTICULO ON V_MA_INSUMOS (IDARTICULO);

-- The minimum and maximum stock of an article in a deposit; inside a season of the year
-- (DDMM_DESDE..DDMM_HASTA as "dd/mm", Null: no season) the seasonal pair replaces them.
CREATE TABLE V_TA_DEPOSITO_MM (
  idarticulo  VARCHAR(25) NOT NULL,
  iddeposito  VARCHAR(4)  NOT NULL,
  Minimo      MONEY       NULL,
  Maximo      MONEY       NULL,
  DDMM_DESDE  VARCHAR(5)  NULL,
  DDMM_HASTA  VARCHAR(5)  NULL,
  Minimo_DDMM MONEY       NULL,
  Maximo_DDMM MONEY       NULL,
  CONSTRAINT PK_V_TA_DEPOSITO_MM PRIMARY KEY (idarticulo, iddeposito)
);

-- The day's stock movement of each article in each deposit (written by the suite's stock
-- process): the net quantity in base units, sales negative. The daily reposition reads what the
-- deposit sold on a date.
CREATE TABLE STK_MOVDIARIO1 (
  FECHA      DATETIME      NOT NULL,
  IDDEPOSITO VARCHAR(4)    NOT NULL,
  IDARTICULO VARCHAR(25)   NOT NULL,
  Cantidad   DECIMAL(18,4) NULL,
  CONSTRAINT PK_STK_MOVDIARIO1 PRIMARY KEY (FECHA, IDDEPOSITO, IDARTICULO)
);

-- The recorded daily sales of each article in each business unit (accumulated by the suite's
-- sales statistics process): the quantity sold (returns negative) and its sale value. An invoice
-- on a supplier's behalf collects them over a period.
CREATE TABLE AC_VENTASDIARIA (
  FECHA      DATETIME      NOT NULL,
  UNEGOCIO   VARCHAR(4)    NOT NULL,
  IDARTICULO VARCHAR(25)   NOT NULL,
  Consumo    DECIMAL(18,4) NULL,
  ValorVenta DECIMAL(18,4) NULL,
  CONSTRAINT PK_AC_VENTASDIARIA PRIMARY KEY (FECHA, UNEGOCIO, IDARTICULO)
);

-- Order-taking forms (prepared by another program of the suite): one row per article line of a
-- form IdFormPedido, with the quantity in the article's base unit. The first row's local
-- deposit and price list become the voucher's; the other header columns describe the form in
-- its lookup.
CREATE TABLE V_MV_FORMPEDIDOS (
  ID                 INT IDENTITY(1,1) NOT NULL,
  IdFormPedido       INT           NOT NULL,
  FechaCarga         DATETIME      NULL,
  DepositoLocal      VARCHAR(4)    NULL,
  DepositoCD         VARCHAR(4)    NULL,
  Observaciones      VARCHAR(255)  NULL,
  TituloPrimerFiltro VARCHAR(50)   NULL,
  PrimerFiltro       VARCHAR(100)  NULL,
  IdLista            VARCHAR(4)    NULL,
  IdArticulo         VARCHAR(25)   NOT NULL,
  Cantidad           DECIMAL(18,4) NULL,
  CONSTRAINT PK_V_MV_FORMPEDIDOS PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_FORMPEDIDOS_FORM ON V_MV_FORMPEDIDOS (IdFormPedido);
