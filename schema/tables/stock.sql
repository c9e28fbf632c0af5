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
