-- Prices, perceptions and tasks read by the totals and pricing engine.

-- Price-list rows: one per article, list code and list type ("V" sales, "C" purchase lists).
-- IDARTICULO holds the article code in the 25-character code form, IDLISTA the 4-character one.
-- COSTO is class 0, PRECIO1 to PRECIO8 the sale classes; precio9 and precio10 the prices (or
-- discount percentages) of the two quantity offers, whose thresholds or pack sizes are
-- cantidadof2 and cantidadof3. The offer period fhofertadesde..fhofertahasta (both days
-- included, an empty end keeps it open) moves the line to the offer class; FhDtoDesde..FhDtoHasta
-- is the window of the list discounts Dto4 to Dto6 of a supplier price. DESCRIPCIONARTICULO and
-- CUENTAPROVEEDOR repeat the article's description and supplier for the list's detail window;
-- IDFAMILIA, IDTIPO (brand), RUBRO and ENCOMODATO repeat the article's family, brand, rubro and
-- loan flag, so that the bulk loads filter the list's articles by them.
CREATE TABLE VT_MA_PRECIOS_ARTICULOS (
  IDARTICULO          VARCHAR(25) NOT NULL,
  IDLISTA             VARCHAR(4)  NOT NULL,
  TIPOLISTA           VARCHAR(1)  NOT NULL DEFAULT ('V'),
  DESCRIPCIONARTICULO VARCHAR(100) NULL,
  CUENTAPROVEEDOR     VARCHAR(20) NULL,
  COSTO               MONEY       NULL,
  PRECIO1             MONEY       NULL,
  PRECIO2             MONEY       NULL,
  PRECIO3             MONEY       NULL,
  PRECIO4             MONEY       NULL,
  PRECIO5             MONEY       NULL,
  PRECIO6             MONEY       NULL,
  PRECIO7             MONEY       NULL,
  PRECIO8             MONEY       NULL,
  precio9             MONEY       NULL,
  precio10            MONEY       NULL,
  IdMoneda            VARCHAR(4)  NULL,
  Exento              BIT         NULL,
  Impuestos           MONEY       NULL,
  ConIva              BIT         NULL,
  TasaIVA             DECIMAL(9,4) NULL,
  IDARTICULOPROVEEDOR VARCHAR(25) NULL,
  fhofertadesde       DATETIME    NULL,
  fhofertahasta       DATETIME    NULL,
  cantidadof2         DECIMAL(18,4) NULL,
  cantidadof3         DECIMAL(18,4) NULL,
  FhDtoDesde          DATETIME    NULL,
  FhDtoHasta          DATETIME    NULL,
  Dto4                DECIMAL(9,4) NULL,
  Dto5                DECIMAL(9,4) NULL,
  Dto6                DECIMAL(9,4) NULL,
  Dto7                DECIMAL(9,4) NULL,
  Dto8                DECIMAL(9,4) NULL,
  Dto9                DECIMAL(9,4) NULL,
  Rec1                DECIMAL(9,4) NULL,
  Rec2                DECIMAL(9,4) NULL,
  Rec3                DECIMAL(9,4) NULL,
  IDFAMILIA           VARCHAR(10) NULL,
  IDTIPO              VARCHAR(4)  NULL,
  RUBRO               VARCHAR(4)  NULL,
  ENCOMODATO          BIT         NULL,
  CONSTRAINT PK_VT_MA_PRECIOS_ARTICULOS PRIMARY KEY (IDARTICULO, IDLISTA, TIPOLISTA)
);

-- Perceptions (IVA and gross income): the rate in per cent, the non-taxable minimum, and
-- CIVA_Excluir3 "1" when the IVA perception's amount is not charged. IdPercepcion in the
-- 4-character code form ("   1").
CREATE TABLE V_Ta_Percepcion (
  IdPercepcion      VARCHAR(4)   NOT NULL,
  Descripcion       VARCHAR(50)  NULL,
  Percepcion        DECIMAL(9,4) NULL,
  MinimoNoImponible MONEY        NULL,
  CIVA_Excluir3     VARCHAR(1)   NULL,
  CONSTRAINT PK_V_Ta_Percepcion PRIMARY KEY (IdPercepcion)
);

-- Tasks and services sold by the hour (the task grid); Exento: the task carries no VAT;
-- MODIFICAVALOR: the task's price may be changed on the voucher.
CREATE TABLE V_TA_TAREAS (
  IDTAREA       VARCHAR(4)   NOT NULL,
  DESCRIPCION   VARCHAR(100) NULL,
  Exento        BIT          NULL,
  MODIFICAVALOR BIT          NOT NULL DEFAULT (0),
  PRECIO        MONEY        NULL,
  -- The hourly value by price class (ValorHora for class 1, ValorHora2..8, Costo for class 0),
  -- the account it is booked to, its VAT rate (0: the general rate), the notes a new line takes,
  -- the estimated minutes a line starts with and whether it asks for the additional data.
  ValorHora     MONEY        NULL,
  ValorHora2    MONEY        NULL,
  ValorHora3    MONEY        NULL,
  ValorHora4    MONEY        NULL,
  ValorHora5    MONEY        NULL,
  ValorHora6    MONEY        NULL,
  ValorHora7    MONEY        NULL,
  ValorHora8    MONEY        NULL,
  Costo         MONEY        NULL,
  CuentaContable VARCHAR(20) NULL,
  TasaIVA       DECIMAL(9,4) NULL,
  descripcionadicional VARCHAR(255) NULL,
  HorasEstimadas INT         NULL,
  pidedatosadic BIT          NULL,
  -- The systems the task is offered in: "V" sales, "C" purchases (the task lookup of the sales
  -- voucher lists those holding "V").
  HABILITARPARA VARCHAR(10)  NULL,
  CONSTRAINT PK_V_TA_TAREAS PRIMARY KEY (IDTAREA)
);

-- Offer catalogues: a validity period (FechaDesde..FechaHasta, an empty end never expires), an
-- optional price list, the annulled mark; their detail rows carry the offer price of each
-- article. The start-up job records in CATALOGOS_OFERTAS_PROCESADAS each catalogue and article
-- whose expired offer it took off the article master (the offer price class of ClasePrecioOferta).
CREATE TABLE CATALOGOS (
  IdCatalogo  INT          NOT NULL,
  Descripcion VARCHAR(100) NULL,
  FechaDesde  DATETIME     NULL,
  FechaHasta  DATETIME     NULL,
  IdLista     VARCHAR(4)   NULL,
  Anulado     BIT          NULL DEFAULT (0),
  CONSTRAINT PK_CATALOGOS PRIMARY KEY (IdCatalogo)
);
CREATE TABLE CATALOGOS_DETALLE (
  ID                INT IDENTITY(1,1) NOT NULL,
  IdCatalogo        INT          NOT NULL,
  IdArticulo        VARCHAR(25)  NOT NULL,
  PrecioOfertaNuevo MONEY        NULL,
  CONSTRAINT PK_CATALOGOS_DETALLE PRIMARY KEY (ID)
);
CREATE TABLE CATALOGOS_OFERTAS_PROCESADAS (
  IdCatalogo           INT         NOT NULL,
  IdArticulo           VARCHAR(25) NOT NULL,
  PrecioOfertaCatalogo MONEY       NOT NULL DEFAULT (0),
  FechaHoraProcesado   DATETIME    NOT NULL DEFAULT (GETDATE()),
  CONSTRAINT PK_CATALOGOS_OFERTAS_PROCESADAS PRIMARY KEY (IdCatalogo, IdArticulo)
);
CREATE INDEX IX_CATALOGOS_OFERTAS_PROCESADAS_IdArticulo ON CATALOGOS_OFERTAS_PROCESADAS (IdArticulo, FechaHoraProcesado);
