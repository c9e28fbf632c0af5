-- Master data: the accounts (customers, suppliers and the chart of accounts share MA_CUENTAS;
-- the views VT_CLIENTES and VT_PROVEEDORES show each kind), the articles with their prices per
-- list, and the maintenance jobs of a customer.

-- Accounts. CODIGO is the account code; CLIENTE / PROVEEDOR mark customers and suppliers;
-- TITULO marks a heading of the chart (not postable); CAJAYBANCO the cash and bank accounts;
-- MEDIODEPAGO the payment-means kind of an account ("RI", "RG", "RB": withholdings).
-- IDVENDEDOR ties a customer to a seller.
CREATE TABLE MA_CUENTAS (
  CODIGO       VARCHAR(20)  NOT NULL,
  RAZON_SOCIAL VARCHAR(100) NULL,
  DESCRIPCION  VARCHAR(100) NULL,
  TELEFONO     VARCHAR(50)  NULL,
  IDVENDEDOR   VARCHAR(4)   NULL,
  CLIENTE      BIT          NOT NULL DEFAULT (0),
  PROVEEDOR    BIT          NOT NULL DEFAULT (0),
  DADA_DE_BAJA BIT          NOT NULL DEFAULT (0),
  TITULO       BIT          NOT NULL DEFAULT (0),
  CAJAYBANCO   BIT          NOT NULL DEFAULT (0),
  MEDIODEPAGO  VARCHAR(2)   NULL,
  TIPOVISTA    VARCHAR(10)  NULL,
  CONSTRAINT PK_MA_CUENTAS PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_MA_CUENTAS_RAZON_SOCIAL ON MA_CUENTAS (RAZON_SOCIAL);

-- Articles: codes of 25 characters (a numeric code right-aligned behind blanks); the cost, the
-- eight master prices, the currency, exemption, internal taxes and VAT rate of each.
CREATE TABLE V_MA_ARTICULOS (
  IDARTICULO  VARCHAR(25)  NOT NULL,
  DESCRIPCION VARCHAR(100) NULL,
  IDRUBRO     VARCHAR(4)   NULL,
  IDTIPO      VARCHAR(4)   NULL,
  IDUNIDAD    VARCHAR(4)   NULL,
  SUSPENDIDO  BIT          NOT NULL DEFAULT (0),
  COSTO       MONEY        NULL,
  PRECIO1     MONEY        NULL,
  PRECIO2     MONEY        NULL,
  PRECIO3     MONEY        NULL,
  PRECIO4     MONEY        NULL,
  PRECIO5     MONEY        NULL,
  PRECIO6     MONEY        NULL,
  PRECIO7     MONEY        NULL,
  PRECIO8     MONEY        NULL,
  Moneda      VARCHAR(4)   NULL,
  Exento      BIT          NULL,
  Impuestos   MONEY        NULL,
  TasaIVA     DECIMAL(9,4) NULL,
  DESCRIPABREV       VARCHAR(50)  NULL,
  PROCEDENCIA        VARCHAR(50)  NULL,
  PRESENTACION       VARCHAR(50)  NULL,
  USASERIE           BIT          NULL DEFAULT (0),
  USALOTE            BIT          NULL DEFAULT (0),
  PERECEDERO         BIT          NULL DEFAULT (0),
  USATALLE           BIT          NULL DEFAULT (0),
  PIDEEQUIVALENCIA   BIT          NULL DEFAULT (0),
  PESABLE            BIT          NULL DEFAULT (0),
  PIDEMEDIDAS        BIT          NULL DEFAULT (0),
  CODIGOBARRA        VARCHAR(50)  NULL,
  CUENTACONTABLE     VARCHAR(20)  NULL,
  CODIGOARTPROVEEDOR VARCHAR(25)  NULL,
  CONSTRAINT PK_V_MA_ARTICULOS PRIMARY KEY (IDARTICULO)
);
CREATE INDEX IX_V_MA_ARTICULOS_DESCRIPCION ON V_MA_ARTICULOS (DESCRIPCION);

-- Prices of the articles per price list (IDLISTA: 4 characters, "   1").
CREATE TABLE V_MA_PRECIOS (
  IDLISTA    VARCHAR(4)  NOT NULL,
  IDARTICULO VARCHAR(25) NOT NULL,
  PRECIO     MONEY       NULL DEFAULT (0),
  CONSTRAINT PK_V_MA_PRECIOS PRIMARY KEY (IDLISTA, IDARTICULO)
);
CREATE INDEX IX_V_MA_PRECIOS_IDARTICULO ON V_MA_PRECIOS (IDARTICULO);

-- Maintenance jobs; CUENTA is the customer's account. Codes of 25 characters.
CREATE TABLE V_MA_MANTENIMIENTOS (
  CODIGO      VARCHAR(25) NOT NULL,
  DESCRIPCION VARCHAR(50) NULL,
  CUENTA      VARCHAR(20) NULL,
  CONSTRAINT PK_V_MA_MANTENIMIENTOS PRIMARY KEY (CODIGO)
);
