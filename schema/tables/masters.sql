-- Master data: articles and their price-list rows, the article families, the account master
-- (chart of accounts, customers and suppliers share MA_CUENTAS; the views VT_CLIENTES and
-- VT_PROVEEDORES show each kind) with the customers' branches and running balances, the maintenance jobs of a customer,
-- exchange rates and currencies, accounting periods, import dispatches of lots, and the voucher
-- lines and applications that the balances and the release of source vouchers read (the voucher
-- headers are in vouchers.sql).
--
-- Article codes are texts of 25 characters: a numeric code right-aligned behind blanks
-- ("                       12"), any other code trimmed. Price-list, unit, type and seller codes
-- are texts of 4 characters in the same form ("   1").

-- Articles: the cost, the eight master prices, the currency, exemption, internal taxes and VAT
-- rate of each, its family, reorder point, reference price and picture, and the codes it is
-- found by. Every code the article lookup matches is indexed:
-- the bar codes, the DUN code, the four further bar codes and the supplier's code with its
-- supplier.
CREATE TABLE V_MA_ARTICULOS (
  IDARTICULO         VARCHAR(25)  NOT NULL,
  DESCRIPCION        VARCHAR(100) NULL,
  IDFAMILIA          VARCHAR(10)  NULL,
  IDRUBRO            VARCHAR(4)   NULL,
  IDTIPO             VARCHAR(4)   NULL,
  IDUNIDAD           VARCHAR(4)   NULL,
  SUSPENDIDO         BIT          NOT NULL DEFAULT (0),
  COSTO              MONEY        NULL DEFAULT (0),
  PRECIO1            MONEY        NULL,
  PRECIO2            MONEY        NULL,
  PRECIO3            MONEY        NULL,
  PRECIO4            MONEY        NULL,
  PRECIO5            MONEY        NULL,
  PRECIO6            MONEY        NULL,
  PRECIO7            MONEY        NULL,
  PRECIO8            MONEY        NULL,
  Moneda             VARCHAR(4)   NULL,
  Exento             BIT          NULL,
  Impuestos          MONEY        NULL,
  TasaIVA            DECIMAL(9,4) NULL DEFAULT (0),
  CODIGOBARRA        VARCHAR(50)  NULL,
  CODIGOBARRADUN     VARCHAR(50)  NULL,
  UD_TTE             VARCHAR(4)   NULL,
  CODIGOBARRA1       VARCHAR(50)  NULL,
  UMCB1              VARCHAR(4)   NULL,
  CODIGOBARRA2       VARCHAR(50)  NULL,
  UMCB2              VARCHAR(4)   NULL,
  CODIGOBARRA3       VARCHAR(50)  NULL,
  UMCB3              VARCHAR(4)   NULL,
  CODIGOBARRA4       VARCHAR(50)  NULL,
  UMCB4              VARCHAR(4)   NULL,
  CODIGOARTPROVEEDOR VARCHAR(50)  NULL,
  CUENTAPROVEEDOR    VARCHAR(20)  NULL,
  DESCRIPABREV       VARCHAR(50) NULL,
  PROCEDENCIA        VARCHAR(50) NULL,
  PRESENTACION       VARCHAR(50) NULL,
  USASERIE           BIT NULL DEFAULT (0),
  USALOTE            BIT NULL DEFAULT (0),
  PERECEDERO         BIT NULL DEFAULT (0),
  USATALLE           BIT NULL DEFAULT (0),
  PIDEEQUIVALENCIA   BIT NULL DEFAULT (0),
  PESABLE            BIT NULL DEFAULT (0),
  PIDEMEDIDAS        BIT NULL DEFAULT (0),
  CUENTACONTABLE     VARCHAR(20) NULL,
  cuentacontableC    VARCHAR(20) NULL,
  StockOferta        DECIMAL(18,4) NULL,
  -- What the line calculation copies into a sales line: the fuel tax in the price, the stock
  -- maximum, the second price tier (from quantity COLORDEFAULT at class SEXODEFAULT) and
  -- whether the article keeps no stock.
  ITC                DECIMAL(18,4) NULL,
  PUNTOMAXIMO        DECIMAL(15,2) NULL,
  COLORDEFAULT       VARCHAR(20)  NULL,
  SEXODEFAULT        VARCHAR(20)  NULL,
  NO_CONTROLA_STOCK  BIT          NULL,
  DesdeTrigger       BIT NULL DEFAULT (0),
  PUNTOPEDIDO        DECIMAL(15,2) NOT NULL DEFAULT (0),
  PRECIO             MONEY        NULL,
  RUTAIMAGEN         VARCHAR(255) NULL,
  -- What the article cells of a sales voucher read: blocked for sales (SUSPENDIDOV), lent goods,
  -- the purchase and stock units, the perception code, the measures of a lumber-yard article and
  -- the default size of a size variant ("code|size").
  SUSPENDIDOV        BIT          NULL,
  ENCOMODATO         BIT          NULL,
  UD_CPRA            VARCHAR(4)   NULL,
  UD_STOCK           VARCHAR(4)   NULL,
  IDPERCEPCION       VARCHAR(4)   NULL,
  ESPESOR            DECIMAL(18,4) NULL,
  ANCHO              DECIMAL(18,4) NULL,
  LARGO              DECIMAL(18,4) NULL,
  TALLEDEFAULT       VARCHAR(20)  NULL,
  -- What the article information panel shows beside the voucher: the usual location, the date of
  -- the last cost change, notes and observations; IMAGEN: a picture held in the row itself (the
  -- picture download empties it once the picture is a file named in RUTAIMAGEN).
  UBICACION_HABITUAL VARCHAR(50)  NULL,
  FHULTIMOCOSTO      DATETIME     NULL,
  NOTAS              VARCHAR(1000) NULL,
  OBSERVACIONES      VARCHAR(1000) NULL,
  IMAGEN             IMAGE        NULL,
  -- The article lookup: blocked for purchases.
  SUSPENDIDOC        BIT          NULL,
  -- When the article was created.
  FHALTA             DATETIME     NULL,
  -- The row's own number, given by the database to every article as it is written; the
  -- installations that number barcodes automatically take the barcode from it.
  ID                 INT IDENTITY(1,1) NOT NULL,
  CONSTRAINT PK_V_MA_ARTICULOS PRIMARY KEY (IDARTICULO)
);
CREATE INDEX IX_V_MA_ARTICULOS_DESCRIPCION ON V_MA_ARTICULOS (DESCRIPCION);
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA ON V_MA_ARTICULOS (CODIGOBARRA);
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRADUN ON V_MA_ARTICULOS (CODIGOBARRADUN);
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA1 ON V_MA_ARTICULOS (CODIGOBARRA1);
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA2 ON V_MA_ARTICULOS (CODIGOBARRA2);
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA3 ON V_MA_ARTICULOS (CODIGOBARRA3);
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA4 ON V_MA_ARTICULOS (CODIGOBARRA4);
CREATE INDEX IX_V_MA_ARTICULOS_PROVEEDOR ON V_MA_ARTICULOS (CODIGOARTPROVEEDOR, CUENTAPROVEEDOR);
-- The articles sold by size (the variants of a family): read at each save without the others.
CREATE INDEX IX_V_MA_ARTICULOS_TALLE ON V_MA_ARTICULOS (TALLEDEFAULT);

-- Unit equivalences of an article: one IDUNIDAD of it is COEFICIENTE units of IDUNIDAD_EQUIV.
CREATE TABLE S_TA_EQUIV (
  IDARTICULO     VARCHAR(25)   NOT NULL,
  IDUNIDAD       VARCHAR(4)    NOT NULL,
  IDUNIDAD_EQUIV VARCHAR(4)    NOT NULL,
  COEFICIENTE    DECIMAL(18,6) NULL,
  CONSTRAINT PK_S_TA_EQUIV PRIMARY KEY (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV)
);

-- Price-list rows; TIPOLISTA "C" marks a purchase list, whose rows may carry the supplier's own
-- code of the article. GRUPO: the group of business units (V_TA_UNIDADNEGOCIO.GRUPO) whose list
-- this is. NOMBRE: the list's name; CONIVA: the prices include VAT; PRECIO4: the price typed at
-- the counter in tickets that confirm prices.
CREATE TABLE V_MA_PRECIOS (
  IDLISTA             VARCHAR(4)  NOT NULL,
  IDARTICULO          VARCHAR(25) NOT NULL,
  TIPOLISTA           VARCHAR(1)  NULL,
  IDARTICULOPROVEEDOR VARCHAR(50) NULL,
  IDUNIDAD            VARCHAR(4)  NULL,
  PRECIO              MONEY       NULL DEFAULT (0),
  GRUPO               VARCHAR(50) NULL,
  NOMBRE              VARCHAR(100) NULL,
  CONIVA              SMALLINT    NULL,
  PRECIO4             MONEY       NULL,
  -- An offer in force from FHOFERTADESDE to FHOFERTAHASTA: its price PRECIO5, PRECIO9 above
  -- CANTIDADOF2 units and PRECIO10 above CANTIDADOF3.
  PRECIO5             MONEY       NULL,
  PRECIO9             MONEY       NULL,
  PRECIO10            MONEY       NULL,
  CANTIDADOF2         DECIMAL(18,4) NULL,
  CANTIDADOF3         DECIMAL(18,4) NULL,
  FHOFERTADESDE       DATETIME    NULL,
  FHOFERTAHASTA       DATETIME    NULL,
  -- The list's prices by price class, as the article lookup shows them (PRECIO: the one price
  -- the voucher takes).
  PRECIO1             MONEY       NULL,
  PRECIO2             MONEY       NULL,
  PRECIO3             MONEY       NULL,
  PRECIO6             MONEY       NULL,
  PRECIO7             MONEY       NULL,
  PRECIO8             MONEY       NULL,
  -- What the quick article creation writes with a sale price: the cost and markup it came from,
  -- the currency, the article's description and rubro as they stood, and the trigger mark.
  COSTO               MONEY        NULL,
  UTILIDAD            MONEY        NULL,
  IDMONEDA            VARCHAR(4)   NULL,
  DESCRIPCIONARTICULO VARCHAR(100) NULL,
  RUBRO               VARCHAR(4)   NULL,
  DESDETRIGGER        BIT          NULL DEFAULT (0),
  CONSTRAINT PK_V_MA_PRECIOS PRIMARY KEY (IDLISTA, IDARTICULO)
);
CREATE INDEX IX_V_MA_PRECIOS_IDARTICULO ON V_MA_PRECIOS (IDARTICULO);
CREATE INDEX IX_V_MA_PRECIOS_PROVEEDOR ON V_MA_PRECIOS (IDARTICULOPROVEEDOR, IDLISTA);

-- Article families: a family's code begins with the code of the family it belongs to ("10",
-- "1001", "100101"), which the tree lookup hangs them by. MKBASE: the family's base markup (0:
-- the family takes its parent's).
CREATE TABLE V_TA_FAMILIAS (
  IDFAMILIA   VARCHAR(10)  NOT NULL,
  DESCRIPCION VARCHAR(100) NULL,
  MKBASE      MONEY        NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_FAMILIAS PRIMARY KEY (IDFAMILIA)
);

-- The account master: chart of accounts, customers (TIPOVISTA "CL") and suppliers ("PR").
-- CODIGOOPCIONAL is a second code by which the account may be typed (the short code of a
-- payment medium, among others); MEDIODEPAGO set marks a payment-medium account ("RI", "RG",
-- "RB": withholdings). TITULO marks a heading of the chart (not postable); CAJAYBANCO the cash
-- and bank accounts; DADA_DE_BAJA an account no longer in use. IDVENDEDOR ties a customer to a
-- seller.
CREATE TABLE MA_CUENTAS (
  CODIGO           VARCHAR(20)  NOT NULL,
  RAZON_SOCIAL     VARCHAR(100) NULL,
  DESCRIPCION      VARCHAR(100) NULL,
  CONTACTO         VARCHAR(100) NULL,
  CODIGOOPCIONAL   VARCHAR(20)  NULL,
  TELEFONO         VARCHAR(50)  NULL,
  -- The messaging number of the account (the sending window's WhatsApp number).
  FAX              VARCHAR(50)  NULL,
  TIPOVISTA        VARCHAR(10)  NULL,
  TITULO           BIT          NOT NULL DEFAULT (0),
  CAJAYBANCO       BIT          NOT NULL DEFAULT (0),
  MEDIODEPAGO      VARCHAR(20)  NULL,
  DADA_DE_BAJA     BIT          NOT NULL DEFAULT (0),
  NUMERO_DOCUMENTO VARCHAR(20)  NULL,
  BLOQUEO          BIT          NULL,
  IDVENDEDOR       VARCHAR(4)   NULL,
  IVA              VARCHAR(4)   NULL,
  IDLISTARMTRF     VARCHAR(4)   NULL,
  LIMITE_CREDITO   MONEY        NULL,
  -- The customer's card as the voucher header reads it (customers.sql holds the rest).
  CALLE            VARCHAR(100) NULL,
  NUMERO           VARCHAR(20)  NULL,
  LOCALIDAD        VARCHAR(100) NULL,
  CPOSTAL          VARCHAR(10)  NULL,
  PROVINCIA        VARCHAR(4)   NULL,
  DOCUMENTO_TIPO   VARCHAR(4)   NULL,
  IDMOTIVOVTA      VARCHAR(4)   NULL,
  IDMOTIVOCPRA     VARCHAR(4)   NULL,
  IDLISTA          VARCHAR(4)   NULL,
  MAIL             VARCHAR(50)  NULL,
  CLASE            VARCHAR(4)   NULL,
  IDCOND_CPRA_VTA  VARCHAR(4)   NULL,
  OBSERVACIONES    VARCHAR(255) NULL,
  RETIBR_IDRETENCION VARCHAR(10) NULL,
  RETIVA_IDRETENCION VARCHAR(10) NULL,
  ZONA             VARCHAR(10)  NULL,
  MONEDA           VARCHAR(4)   NULL,
  CLASIFICACION    VARCHAR(4)   NULL,
  EXENTOIVAARTICULOS BIT        NULL,
  EXENTOIVASERVICIOS BIT        NULL,
  EXENTOIVAOTROS   BIT          NULL,
  CUENTAPRINCIPAL  VARCHAR(20)  NULL,
  DESCUENTO        DECIMAL(9,4) NULL,
  FCC_SIN_OC       BIT          NULL,
  LUGARENTREGA     VARCHAR(100) NULL,
  CALLE_FIS        VARCHAR(100) NULL,
  NUMERO_FIS       VARCHAR(20)  NULL,
  LOCALIDAD_FIS    VARCHAR(100) NULL,
  CPOSTAL_FIS      VARCHAR(10)  NULL,
  PROVINCIA_FIS    VARCHAR(4)   NULL,
  TELEFONO_FIS     VARCHAR(50)  NULL,
  IDVENDEDOR1      VARCHAR(4)   NULL,
  IDVENDEDOR2      VARCHAR(4)   NULL,
  IDVENDEDOR3      VARCHAR(4)   NULL,
  IDVENDEDOR4      VARCHAR(4)   NULL,
  IDVENDEDOR5      VARCHAR(4)   NULL,
  LIMITE_CREDITO1  MONEY        NULL,
  LIMITE_CREDITO2  MONEY        NULL,
  LIMITE_CREDITO3  MONEY        NULL,
  LIMITE_CREDITO4  MONEY        NULL,
  LIMITE_CREDITO5  MONEY        NULL,
  -- A card payment medium that asks for no card data (NULL: no instalment plans either).
  NOPIDEDATOSTARJETA BIT        NULL,
  -- Cost centres of an account: the shared distribution it uses (MA_CUENTAS_CCDIST; blank or
  -- NULL: none) and whether it uses cost centres (1) without a default split.
  CC_DIST          VARCHAR(4)   NULL,
  USACCOSTOS       SMALLINT     NULL,
  -- The chart's own marks of an account (check digit, adjustment, index, the VAT books it goes
  -- to, goods), as the registration of a customer or supplier writes them.
  DV               SMALLINT     NULL,
  AJUSTE           BIT          NULL,
  INDICE           SMALLINT     NULL,
  LIBRO_IVA_COMPRAS BIT         NULL,
  LIBRO_IVA_VENTAS BIT          NULL,
  BIENES           BIT          NULL,
  CONSTRAINT PK_MA_CUENTAS PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_MA_CUENTAS_RAZON_SOCIAL ON MA_CUENTAS (RAZON_SOCIAL);
CREATE INDEX IX_MA_CUENTAS_CODIGOOPCIONAL ON MA_CUENTAS (CODIGOOPCIONAL);
CREATE INDEX IX_MA_CUENTAS_NUMERO_DOCUMENTO ON MA_CUENTAS (NUMERO_DOCUMENTO);

-- Branches of customer accounts, read with the same column names as a customer.
CREATE TABLE MA_CUENTASSUC (
  CODIGO           VARCHAR(20)  NOT NULL,
  SUCURSAL         INT          NOT NULL,
  DESCRIPCION      VARCHAR(100) NULL,
  NUMERO_DOCUMENTO VARCHAR(20)  NULL,
  BLOQUEO          BIT          NULL,
  IDVENDEDOR       VARCHAR(4)   NULL,
  IVA              VARCHAR(4)   NULL,
  IDLISTARMTRF     VARCHAR(4)   NULL,
  LIMITE_CREDITO   MONEY        NULL,
  RAZON_SOCIAL     VARCHAR(100) NULL,
  CONTACTO         VARCHAR(50)  NULL,
  CALLE            VARCHAR(100) NULL,
  NUMERO           VARCHAR(20)  NULL,
  LOCALIDAD        VARCHAR(100) NULL,
  CPOSTAL          VARCHAR(10)  NULL,
  PROVINCIA        VARCHAR(4)   NULL,
  TELEFONO         VARCHAR(50)  NULL,
  DOCUMENTO_TIPO   VARCHAR(4)   NULL,
  IDLISTA          VARCHAR(4)   NULL,
  IDCOND_CPRA_VTA  VARCHAR(4)   NULL,
  DADA_DE_BAJA     BIT          NOT NULL DEFAULT (0),
  CONSTRAINT PK_MA_CUENTASSUC PRIMARY KEY (CODIGO, SUCURSAL)
);

-- The running balance of each account, per seller, that the save keeps up to date; the row with
-- an empty IDVENDEDOR is the account's total.
CREATE TABLE MA_CUENTAS_SALDOS (
  CUENTA     VARCHAR(20) NOT NULL,
  IDVENDEDOR VARCHAR(4)  NOT NULL DEFAULT (''),
  SALDO      MONEY       NULL,
  CONSTRAINT PK_MA_CUENTAS_SALDOS PRIMARY KEY (CUENTA, IDVENDEDOR)
);

-- Maintenance jobs; CUENTA is the customer's account. Codes of 25 characters.
CREATE TABLE V_MA_MANTENIMIENTOS (
  CODIGO      VARCHAR(25) NOT NULL,
  DESCRIPCION VARCHAR(50) NULL,
  CUENTA      VARCHAR(20) NULL,
  CONSTRAINT PK_V_MA_MANTENIMIENTOS PRIMARY KEY (CODIGO)
);

-- Exchange rates: one row per moment at which they were recorded, one column per currency.
CREATE TABLE ta_Cotizacion (
  fecha_hora DATETIME NOT NULL,
  Moneda1    MONEY    NULL,
  Moneda2    MONEY    NULL,
  moneda3    MONEY    NULL,
  moneda4    MONEY    NULL,
  moneda5    MONEY    NULL,
  CONSTRAINT PK_ta_Cotizacion PRIMARY KEY (fecha_hora)
);

-- Currencies 1 to 5; 1 is the local one.
CREATE TABLE TA_MONEDAS (
  CODIGO      VARCHAR(4)  NOT NULL,
  DESCRIPCION VARCHAR(50) NULL,
  CONSTRAINT PK_TA_MONEDAS PRIMARY KEY (CODIGO)
);

-- Accounting periods (fiscal years): first and last date of each.
CREATE TABLE MV_EJERCICIOS (
  PERIODO       SMALLINT NOT NULL,
  [FECHA DESDE] DATETIME NOT NULL,
  [FECHA HASTA] DATETIME NOT NULL,
  CONSTRAINT PK_MV_EJERCICIOS PRIMARY KEY (PERIODO)
);
CREATE INDEX IX_MV_EJERCICIOS_FECHAS ON MV_EJERCICIOS ([FECHA DESDE], [FECHA HASTA]);

-- Lots of import dispatches: how each lot is controlled and where it comes from.
CREATE TABLE stk_despachos (
  ID            INT IDENTITY(1,1) NOT NULL,
  NroLote       VARCHAR(30)  NOT NULL,
  ControladoPor VARCHAR(50)  NULL,
  Descripcion   VARCHAR(100) NULL,
  IdOrigen      VARCHAR(4)   NULL,
  -- the entry date of the dispatch, shown with the lot's origin on the voucher
  fecha         DATETIME     NULL,
  CONSTRAINT PK_stk_despachos PRIMARY KEY (ID)
);
CREATE INDEX IX_stk_despachos_NROLOTE ON stk_despachos (NroLote);

-- Applications of a voucher (TC, IDCOMPROBANTE) to its source vouchers.
CREATE TABLE MV_APLICACION (
  ID                   INT IDENTITY(1,1) NOT NULL,
  TC                   VARCHAR(4)  NOT NULL,
  IDCOMPROBANTE        VARCHAR(20) NOT NULL,
  TCO_ORIGEN           VARCHAR(4)  NOT NULL,
  IDCOMPROBANTE_ORIGEN VARCHAR(20) NOT NULL,
  IMPORTE              MONEY       NULL,
  -- The applying voucher's account and parts, and the parts of the voucher it is applied to.
  CUENTA               VARCHAR(20) NULL,
  SUCURSAL             VARCHAR(4)  NULL,
  NUMERO               VARCHAR(8)  NULL,
  LETRA                VARCHAR(1)  NULL,
  SUCURSAL_ORIGEN      VARCHAR(4)  NULL,
  NUMERO_ORIGEN        VARCHAR(8)  NULL,
  LETRA_ORIGEN         VARCHAR(1)  NULL,
  -- The line of the voucher applied to (0: the whole voucher), written by the trip links.
  IDCOMPLEMENTO_ORIGEN INT         NULL DEFAULT (0),
  CONSTRAINT PK_MV_APLICACION PRIMARY KEY (ID)
);
CREATE INDEX IX_MV_APLICACION_CPTE ON MV_APLICACION (TC, IDCOMPROBANTE);
CREATE INDEX IX_MV_APLICACION_ORIGEN ON MV_APLICACION (TCO_ORIGEN, IDCOMPROBANTE_ORIGEN);
