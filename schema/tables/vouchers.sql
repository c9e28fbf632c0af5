-- Voucher types and their books: one row per type (CODIGO, e.g. "FC") and book (TALONARIO).
-- UNEGOCIO empty or Null: a book for every business unit. A_SUC_DEFAULT: the book's default
-- point of sale. SISTEMA: the system the type belongs to ("Ventas", "Compras", "Stock"...); it
-- decides the layout of the voucher's line grids. Letras: the letters the book serves ("AB");
-- for each letter L of A, B, C, E, M, R and X: L_SUC_DEFAULT its point of sale, L_NRO_DESDE and
-- L_NRO_HASTA its range, L_ULTIMO_NRO the number it issues next (0: a new book, which issues 1),
-- VenceL its expiry date ("dd/mm/yyyy" text; empty: none). Modificanumeracion: the operator may
-- change the proposed number ("SI"/"NO"); EXTERNO: numbered outside the program.
-- DEBEHABER: the type's side ("D" debit, "H" credit); ES: stock out "S" or in "E";
-- Signo: the sign of the type's amounts; PIDEVENCIMIENTO: asks for a due date.
CREATE TABLE V_TA_CPTE (
  CODIGO        VARCHAR(4)  NOT NULL,
  TALONARIO     INT         NOT NULL DEFAULT (1),
  DESCRIPCION   VARCHAR(50) NULL,
  UNEGOCIO      VARCHAR(4)  NULL,
  A_SUC_DEFAULT VARCHAR(4)  NULL,
  SISTEMA       VARCHAR(20) NULL,
  Letras        VARCHAR(10) NULL,
  Modificanumeracion VARCHAR(2) NULL,
  EXTERNO       VARCHAR(2)  NULL,
  DEBEHABER     VARCHAR(1)  NULL,
  ES            VARCHAR(1)  NULL,
  Signo         SMALLINT    NULL,
  PIDEVENCIMIENTO SMALLINT  NULL,
  FechaHora_Grabacion DATETIME NULL,
  FechaHora_Modificacion DATETIME NULL,
  A_NRO_DESDE   INT         NULL,
  A_NRO_HASTA   INT         NULL,
  A_ULTIMO_NRO  INT         NULL,
  VenceA        VARCHAR(10) NULL,
  B_SUC_DEFAULT VARCHAR(4)  NULL,
  B_NRO_DESDE   INT         NULL,
  B_NRO_HASTA   INT         NULL,
  B_ULTIMO_NRO  INT         NULL,
  VenceB        VARCHAR(10) NULL,
  C_SUC_DEFAULT VARCHAR(4)  NULL,
  C_NRO_DESDE   INT         NULL,
  C_NRO_HASTA   INT         NULL,
  C_ULTIMO_NRO  INT         NULL,
  VenceC        VARCHAR(10) NULL,
  E_SUC_DEFAULT VARCHAR(4)  NULL,
  E_NRO_DESDE   INT         NULL,
  E_NRO_HASTA   INT         NULL,
  E_ULTIMO_NRO  INT         NULL,
  VenceE        VARCHAR(10) NULL,
  M_SUC_DEFAULT VARCHAR(4)  NULL,
  M_NRO_DESDE   INT         NULL,
  M_NRO_HASTA   INT         NULL,
  M_ULTIMO_NRO  INT         NULL,
  VenceM        VARCHAR(10) NULL,
  R_SUC_DEFAULT VARCHAR(4)  NULL,
  R_NRO_DESDE   INT         NULL,
  R_NRO_HASTA   INT         NULL,
  R_ULTIMO_NRO  INT         NULL,
  VenceR        VARCHAR(10) NULL,
  X_SUC_DEFAULT VARCHAR(4)  NULL,
  X_NRO_DESDE   INT         NULL,
  X_NRO_HASTA   INT         NULL,
  X_ULTIMO_NRO  INT         NULL,
  VenceX        VARCHAR(10) NULL,
  IDDEPOSITO    VARCHAR(4)  NULL,
  -- Per letter: the remarks printed on its vouchers and its fiscal voucher code.
  ObservacionesA VARCHAR(255) NULL,
  ObservacionesB VARCHAR(255) NULL,
  ObservacionesC VARCHAR(255) NULL,
  ObservacionesE VARCHAR(255) NULL,
  ObservacionesM VARCHAR(255) NULL,
  ObservacionesR VARCHAR(255) NULL,
  ObservacionesX VARCHAR(255) NULL,
  CpteDGIA      VARCHAR(10) NULL,
  CpteDGIB      VARCHAR(10) NULL,
  CpteDGIC      VARCHAR(10) NULL,
  CpteDGIE      VARCHAR(10) NULL,
  CpteDGIM      VARCHAR(10) NULL,
  CpteDGIR      VARCHAR(10) NULL,
  CpteDGIX      VARCHAR(10) NULL,
  CONSTRAINT PK_V_TA_CPTE PRIMARY KEY (CODIGO, TALONARIO)
);

-- The print configuration of each voucher type and letter, in the order of ID, for one
-- workstation and Windows user (USUARIO "PC|user") or, with USUARIO Null, for every user.
-- CantLineas: the lines of the printed form (0: no limit). impresora: the printer, "name|port".
-- CantCopias: the number of copies, as a text whose leading number counts. DestinoDefault: the
-- default destination ("Pantalla", "Impresora", "E-M@ail", "Ninguno", "Selectivo",
-- "Controlador Fiscal:"...).
CREATE TABLE TA_CONFIG_IMP_CPTE (
  ID             INT IDENTITY(1,1) NOT NULL,
  TC             VARCHAR(4)   NOT NULL,
  LETRA          VARCHAR(1)   NOT NULL,
  CantLineas     INT          NOT NULL DEFAULT (0),
  USUARIO        VARCHAR(100) NULL,
  impresora      VARCHAR(255) NULL,
  CantCopias     VARCHAR(10)  NULL,
  DestinoDefault VARCHAR(100) NULL,
  CONSTRAINT PK_TA_CONFIG_IMP_CPTE PRIMARY KEY (ID)
);
CREATE INDEX IX_TA_CONFIG_IMP_CPTE_TC ON TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO);

-- Voucher headers: one row per voucher (type, IdComprobante: point of sale, number and letter,
-- complement). CUENTA is the customer's account; NOMBRE and TELEFONO the name and telephone
-- written on the voucher. TCORIGEN, COMPROBANTEORIGEN and COMPLEMENTOORIGEN name the voucher
-- this one was made from; ANULADA is 0 while the voucher stands; IMPORTE is its amount, IDVENDEDOR
-- its seller (the balances of the accounts read the amounts less the applications of MV_APLICACION,
-- views/masters.sql; SALDO is the suite's column, which this program's save leaves Null);
-- FINALIZADA marks a source voucher wholly carried into later ones. IDREPARTO: the
-- delivery number (-1: delivered by stock movements, 0: prepared). CONDICIONIVA: the customer's
-- VAT condition code; COTIZACION: the exchange rate stored with the voucher; ENCOMODATO 1: goods
-- lent.
CREATE TABLE V_MV_CPTE (
  ID                INT IDENTITY(1,1) NOT NULL,
  TC                VARCHAR(4)  NOT NULL,
  IDCOMPROBANTE     VARCHAR(20) NOT NULL,
  IDCOMPLEMENTO     INT         NOT NULL DEFAULT (0),
  FECHA             DATETIME    NULL,
  CUENTA            VARCHAR(20) NULL,
  NOMBRE            VARCHAR(100) NULL,
  TELEFONO          VARCHAR(50) NULL,
  IDVENDEDOR        VARCHAR(4)  NULL,
  IMPORTE           MONEY       NULL,
  SALDO             MONEY       NULL,
  TCORIGEN          VARCHAR(4)  NULL,
  COMPROBANTEORIGEN VARCHAR(20) NULL,
  COMPLEMENTOORIGEN INT         NULL,
  ANULADA           SMALLINT    NOT NULL DEFAULT (0),
  IDREPARTO         INT         NULL DEFAULT (0),
  CONDICIONIVA      SMALLINT    NULL,
  COTIZACION        MONEY       NULL DEFAULT (1),
  ENCOMODATO        SMALLINT    NULL,
  FINALIZADA        BIT         NOT NULL DEFAULT (0),
  CERRADA           BIT         NULL,  -- an order closed for further invoicing (Null: open)
  FECHAPREPARACION  DATETIME    NULL,  -- an order's preparation date (Null: not prepared)
  UNEGOCIO          VARCHAR(4)  NULL,  -- the business unit that issued the voucher
  -- The header row as the save writes it: customer, commercial codes, amounts, taxes, transport,
  -- delivery, state flags and the recording time.
  CHOFER                   VARCHAR(4)    NULL,
  FECHAESTFIN              DATETIME      NULL,
  RECOMENDADO_POR          VARCHAR(50)   NULL,
  SUCURSALCUENTA           SMALLINT      NULL,
  DOMICILIO                VARCHAR(100)  NULL,
  LOCALIDAD                VARCHAR(100)  NULL,
  CODIGOPOSTAL             VARCHAR(10)   NULL,
  IDPROVINCIA              VARCHAR(4)    NULL,
  OBSERVACIONES            VARCHAR(255)  NULL,
  DOCUMENTOTIPO            VARCHAR(4)    NULL,
  DOCUMENTONUMERO          VARCHAR(20)   NULL,
  IDCOND_CPRA_VTA          VARCHAR(4)    NULL,
  CLASEPRECIO              SMALLINT      NULL,
  IDMOTIVOCPRAVTA          VARCHAR(4)    NULL,
  IDDEPOSITO               VARCHAR(10)   NULL,
  IDLISTA                  VARCHAR(4)    NULL,
  IMPORTESERVICIOS         MONEY         NULL,
  IMPORTEINSUMOS           MONEY         NULL,
  IMPORTEOTROSCONCEPTOS    MONEY         NULL,
  IMPORTE_S_IVA            MONEY         NULL,
  ALICIVA                  DECIMAL(9,4)  NULL,
  IMPORTEIVA               MONEY         NULL,
  ALICIVAREC               DECIMAL(9,4)  NULL,
  IMPORTEIVAREC            MONEY         NULL,
  ALICIVA2                 DECIMAL(9,4)  NULL,
  IMPORTEIVA2              MONEY         NULL,
  IMPORTEIMPUESTOSINTERNOS MONEY         NULL,
  ITC                      MONEY         NULL,
  NETOGRAVADO              MONEY         NULL,
  NETONOGRAVADO            MONEY         NULL,
  PORCRECARGO              DECIMAL(9,4)  NULL,
  PORCDESCUENTO1           DECIMAL(9,4)  NULL,
  IMPDESCUENTO1            MONEY         NULL,
  PORCDESCUENTO2           DECIMAL(9,4)  NULL,
  IMPDESCUENTO2            MONEY         NULL,
  PORCDESCUENTO3           DECIMAL(9,4)  NULL,
  IMPDESCUENTO3            MONEY         NULL,
  PORCDESCUENTO4           DECIMAL(9,4)  NULL,
  IMPDESCUENTO4            MONEY         NULL,
  EXENTOIVASERVICIOS       SMALLINT      NULL DEFAULT (0),
  EXENTOIVAARTICULOS       SMALLINT      NULL DEFAULT (0),
  EXENTOIVAOTROS           SMALLINT      NULL DEFAULT (0),
  IMPRESO                  SMALLINT      NULL DEFAULT (0),
  DEVOLUCIONES             DECIMAL(18,4) NULL,
  NROCOMPROBANTEASOCIADO   VARCHAR(50)   NULL,
  ANTICIPO                 SMALLINT      NULL DEFAULT (0),  -- 1 an advance invoice, 2 one consumed
  IMPANTICIPO              MONEY         NULL,
  NROANTICIPO              VARCHAR(20)   NULL,
  RETGAN_IMPORTE           MONEY         NULL,
  RETIBR_IMPORTE           MONEY         NULL,
  RETIVA_IMPORTE           MONEY         NULL,
  MONEDA                   VARCHAR(4)    NULL,
  M3                       DECIMAL(18,4) NULL,
  BL                       DECIMAL(18,4) NULL,
  KG                       DECIMAL(18,4) NULL,
  FECHAESTINICIO           DATETIME      NULL,
  TRANSPORTE               VARCHAR(20)   NULL,
  TRANSPORTE_NOMBRE        VARCHAR(100)  NULL,
  TRANSPORTE_DOMICILIO     VARCHAR(100)  NULL,
  IDPALM                   VARCHAR(20)   NULL,  -- the delivery zone
  UNEGOCIO_DESTINO         VARCHAR(4)    NULL,
  USUARIO                  VARCHAR(50)   NULL,
  SUCURSAL                 VARCHAR(4)    NULL,
  NUMERO                   VARCHAR(8)    NULL,
  LETRA                    VARCHAR(1)    NULL,
  BLOQUEADA                SMALLINT      NULL DEFAULT (0),
  COMPLEMENTARIO           SMALLINT      NULL DEFAULT (0),
  APROBADO                 SMALLINT      NULL DEFAULT (0),
  ADICIONALDMD             VARCHAR(50)   NULL,
  SOLICITANTE              VARCHAR(100)  NULL,
  HS                       MONEY         NULL,  -- the customer's balance when the voucher was saved
  FECHAHORA_GRABACION      DATETIME      NULL,
  -- The mark of the save attempt that wrote the row, written by it alone: a save whose COMMIT got
  -- no answer finds by it whether its own voucher was stored.
  MARCA_GRABACION          VARCHAR(40)   NULL,
  FECHAFINALIZACION        DATETIME      NULL,
  -- The comments of a source voucher, which the header of a voucher built from it takes as
  -- its concept.
  COMENTARIOS              VARCHAR(255)  NULL,
  -- An authorised electronic voucher: the issuer's bank account key of an SME credit invoice
  -- (empty for the others) and the tax authority's voucher-type code.
  CBU_ALIAS                VARCHAR(30)   NULL,
  CodCpteAfip              VARCHAR(5)    NULL,
  -- The time of the voucher's last change, which the voucher query lists beside its recording.
  FECHAHORA_MODIFICACION   DATETIME      NULL,
  CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
);
CREATE INDEX IX_V_MV_CPTE_ORIGEN ON V_MV_CPTE (TCORIGEN, COMPROBANTEORIGEN, COMPLEMENTOORIGEN);
CREATE INDEX IX_V_MV_CPTE_CUENTA ON V_MV_CPTE (CUENTA, IDVENDEDOR);
-- The operating-date window's latest sale by type.
CREATE INDEX IX_V_MV_CPTE_TC_FECHA ON V_MV_CPTE (TC, FECHA);
-- A customer's vouchers of one kind, newest number first (the voucher query of the loading).
CREATE INDEX IX_V_MV_CPTE_CUENTA_TC ON V_MV_CPTE (CUENTA, TC, IDCOMPROBANTE);

-- The electronic authorisation of a voucher (one row per authorised voucher): the authority's
-- request id and answer, the CAE and its due date, the voucher's barcode text. One row per
-- voucher identity. TIPO_DOC, TIPO_CPTE: the authority's codes; dates "yyyymmdd".
CREATE TABLE V_MV_CPTE_ELECTRONICOS (
  ID                     INT IDENTITY(1,1) NOT NULL,
  IDREQUERIMIENTO        VARCHAR(50)  NULL,
  CANTREG                INT          NULL,
  PRESTA_SERV            INT          NULL,
  TC                     VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE          VARCHAR(20)  NOT NULL,
  TIPO_DOC               INT          NULL,
  NRO_DOC                VARCHAR(20)  NULL,
  TIPO_CPTE              INT          NULL,
  PUNTO_VTA              INT          NULL,
  CPTE_DESDE             VARCHAR(8)   NULL,
  CPTE_HASTA             VARCHAR(8)   NULL,
  IMP_TOTAL              MONEY        NULL,
  IMP_NOGRAV             MONEY        NULL,
  IMP_NETOGRAV           MONEY        NULL,
  IMP_IMPUESTOLIQUIDADO  MONEY        NULL,
  IMP_IMPUESTOS_RNI      MONEY        NULL,
  IMP_OPEXENTAS          MONEY        NULL,
  FH_SERV_DESDE          VARCHAR(10)  NULL,
  FH_SERV_HASTA          VARCHAR(10)  NULL,
  FH_VTO                 VARCHAR(10)  NULL,
  FECHA_CPTE             VARCHAR(10)  NULL,
  RESULTADO              VARCHAR(1)   NULL,
  MOTIVO                 VARCHAR(255) NULL,
  CAE                    VARCHAR(20)  NULL,
  ERROR                  VARCHAR(255) NULL,
  VTOCAE                 VARCHAR(10)  NULL,
  CODIGOBARRACAE         VARCHAR(60)  NULL,
  CONSTRAINT PK_V_MV_CPTE_ELECTRONICOS PRIMARY KEY (ID),
  CONSTRAINT UQ_V_MV_CPTE_ELECTRONICOS UNIQUE (TC, IDCOMPROBANTE)
);

-- The export data of an authorised export voucher (one row per voucher identity): destination
-- country (the authority's code and its CUIT), export type, Incoterm, the customer's tax id, the
-- names of country and export type, the payment date ("yyyymmdd").
CREATE TABLE V_MV_CPTE_ELECTRONICOS_EXPORTACION (
  ID                     INT IDENTITY(1,1) NOT NULL,
  TC                     VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE          VARCHAR(20)  NOT NULL,
  PAIS_DESTINO           INT          NULL,
  CUIT_PAIS_DESTINO      VARCHAR(20)  NULL,
  TIPO_EXPORTACION       INT          NULL,
  INTERCOM               VARCHAR(10)  NULL,
  IDIMPOSITIVO           VARCHAR(50)  NULL,
  NOMBREPAISDESTINO      VARCHAR(100) NULL,
  NOMBRETIPOEXPORTACION  VARCHAR(100) NULL,
  FECHAPAGO              VARCHAR(10)  NULL,
  CONSTRAINT PK_V_MV_CPTE_ELECTRONICOS_EXPORTACION PRIMARY KEY (ID),
  CONSTRAINT UQ_V_MV_CPTE_ELECTRONICOS_EXPORTACION UNIQUE (TC, IDCOMPROBANTE)
);

-- The charges applied to an account (written by other programs of the suite; read here): the
-- balance of each charge.
CREATE TABLE V_MV_CargosAplicados (
  ID     INT IDENTITY(1,1) NOT NULL,
  CUENTA VARCHAR(20) NOT NULL,
  SALDO  MONEY       NULL,
  CONSTRAINT PK_V_MV_CargosAplicados PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_CargosAplicados_CUENTA ON V_MV_CargosAplicados (CUENTA);

-- Sales: the article lines of a voucher (key of the header plus ID). IDUNIDAD is the unit of
-- the line, IDUNIDADBASE the article's base unit and EQUIV_UDBASE the line unit in base units;
-- CANTIDADAFACTURAR what is left to invoice of an order line, CANTIDADPREPARADA what was
-- prepared; RECEPCION -999 marks a line another voucher has taken over. TC_ORIGEN and
-- IDCOMPROBANTEORIGEN name the voucher the line was applied from.
CREATE TABLE V_MV_CPTEINSUMOS (
  ID                  INT IDENTITY(1,1) NOT NULL,
  TC                  VARCHAR(4)    NOT NULL,
  IDCOMPROBANTE       VARCHAR(20)   NOT NULL,
  IDCOMPLEMENTO       INT           NOT NULL DEFAULT (0),
  CUENTA              VARCHAR(20)   NULL,
  SECUENCIA           INT           NULL,
  IDARTICULO          VARCHAR(25)   NOT NULL,
  DESCRIPCION         VARCHAR(100)  NULL,
  IDUNIDAD            VARCHAR(4)    NULL,
  IDUNIDADBASE        VARCHAR(4)    NULL,
  EQUIV_UDBASE        DECIMAL(18,4) NULL,
  CANTIDADUD          DECIMAL(18,4) NULL,
  CANTIDAD            DECIMAL(18,4) NULL,
  CANTIDADAFACTURAR   DECIMAL(18,4) NULL,
  CANTIDADPREPARADA   DECIMAL(18,4) NULL,
  RECEPCION           INT           NULL,
  PORCDTO             DECIMAL(9,4)  NULL,
  IDLISTA             VARCHAR(4)    NULL,
  IDDEPOSITO          VARCHAR(4)    NULL,
  PRESENTACION        VARCHAR(50)   NULL,
  COSTO               MONEY         NULL,
  PRECIO_LISTA        MONEY         NULL,
  IMPORTE             MONEY         NULL,
  IMPORTE_S_IVA       MONEY         NULL,
  IMPUESTOS           MONEY         NULL,
  ITC                 MONEY         NULL,
  TOTAL               MONEY         NULL,
  TOTALFINAL          MONEY         NULL,
  ALICIVA             DECIMAL(9,4)  NULL,
  EXENTO              BIT           NULL DEFAULT (0),
  NRO_LOTE            VARCHAR(MAX)  NULL,
  NRO_SERIE           VARCHAR(MAX)  NULL,
  CONTROLADOPOR       VARCHAR(50)   NULL,
  IDORIGEN            VARCHAR(50)   NULL,
  ESPESOR             DECIMAL(18,4) NULL,
  ANCHO               DECIMAL(18,4) NULL,
  UD_PR               VARCHAR(4)    NULL,
  IMPORTE_UD          MONEY         NULL,
  CANT_BL             DECIMAL(18,4) NULL,
  CANT_KG             DECIMAL(18,4) NULL,
  CANT_M3             DECIMAL(18,4) NULL,
  ENTREGADOMOSTRADOR  DECIMAL(18,4) NULL,
  ENCOMODATO          SMALLINT      NULL,
  CODIGOARTPROVEEDOR  VARCHAR(25)   NULL,
  TC_ORIGEN           VARCHAR(4)    NULL,
  IDCOMPROBANTEORIGEN VARCHAR(20)   NULL,
  -- The save's line columns: discount amount, surcharge rate, box, old price, quantity still
  -- to apply, the unit quantities left to invoice and prepared, and the stock seen on entry.
  IMPORTEDTO          MONEY         NULL,
  ALICIVAREC          DECIMAL(9,4)  NULL,
  IDCAJA              VARCHAR(4)    NULL,
  PRECIOOLD           MONEY         NULL,
  CANTIDAD_ORIGEN     DECIMAL(18,4) NULL,
  CANTIDADAFACTURARUD DECIMAL(18,4) NULL,
  CANTIDADPREPARADAUD DECIMAL(18,4) NULL,
  STOCKACT            DECIMAL(18,4) NULL,
  -- An order line whose article replaces the one the customer asked for: that article's code
  -- (written by the order taking; blank or null for a line of the article asked for).
  SUSTITUTO_DE        VARCHAR(25)   NULL,
  CONSTRAINT PK_V_MV_CPTEINSUMOS PRIMARY KEY (ID)
);
-- One index on the voucher's key: every read of a voucher's lines names its type and number (an
-- article among them is told from those few rows, in the order of the lines), and each index more
-- on the text columns costs every line's insert its comparisons, under the book's turn.
CREATE INDEX IX_V_MV_CPTEINSUMOS_CPTE ON V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO);
-- What a source voucher still owes is read by the source's key: the lines that name it.
CREATE INDEX IX_V_MV_CPTEINSUMOS_ORIGEN ON V_MV_CPTEINSUMOS (IDCOMPROBANTEORIGEN, TC_ORIGEN);

-- The sources of a voucher line that took from several (the rows of one article that several
-- delivery notes, orders or budgets brought, merged into one line) or more than its source gave:
-- what the line took of each (line by its voucher key and SECUENCIA). A line with such rows
-- counts as taken from its sources what they say, not its own quantity.
CREATE TABLE V_MV_CPTEINSUMOS_ORIGENES (
  ID                  INT IDENTITY(1,1) NOT NULL,
  TC                  VARCHAR(4)    NOT NULL,
  IDCOMPROBANTE       VARCHAR(20)   NOT NULL,
  IDCOMPLEMENTO       INT           NOT NULL DEFAULT (0),
  SECUENCIA           INT           NOT NULL,
  IDARTICULO          VARCHAR(25)   NOT NULL,
  TC_ORIGEN           VARCHAR(4)    NOT NULL,
  IDCOMPROBANTEORIGEN VARCHAR(20)   NOT NULL,
  CANTIDAD            DECIMAL(18,4) NOT NULL,
  CONSTRAINT PK_V_MV_CPTEINSUMOS_ORIGENES PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_CPTEINSUMOS_ORIGENES_CPTE ON V_MV_CPTEINSUMOS_ORIGENES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA);
CREATE INDEX IX_V_MV_CPTEINSUMOS_ORIGENES_ORIGEN ON V_MV_CPTEINSUMOS_ORIGENES (IDCOMPROBANTEORIGEN, TC_ORIGEN);

-- The task and service lines of a voucher. HORAS holds the task's time in minutes.
CREATE TABLE V_MV_CPTETAREAS (
  ID                   INT IDENTITY(1,1) NOT NULL,
  TC                   VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE        VARCHAR(20)  NOT NULL,
  IDCOMPLEMENTO        INT          NOT NULL DEFAULT (0),
  CUENTA               VARCHAR(20)  NULL,
  IDTAREA              VARCHAR(25)  NOT NULL,
  DESCRIPCION          VARCHAR(100) NULL,
  HORAS                INT          NULL,
  VALORHORA            MONEY        NULL,
  VALORHORA_S_IVA      MONEY        NULL,
  TOTAL                MONEY        NULL,
  DESCRIPCIONADICIONAL VARCHAR(MAX) NULL,
  FECHAESTINICIO       DATETIME     NULL,
  FECHAESTFIN          DATETIME     NULL,
  IDTECNICO            VARCHAR(4)   NULL,
  FECHAREALINICIO      DATETIME     NULL,
  FECHAREALFIN         DATETIME     NULL,
  PRIORIDAD            VARCHAR(10)  NULL,
  USUARIO              VARCHAR(50)  NULL,
  FHPRESENTACION       DATETIME     NULL,
  FHEMISION            DATETIME     NULL,
  NROEXP               VARCHAR(20)  NULL,
  FHENTREGA            DATETIME     NULL,
  -- The save's task columns: exempt mark, VAT rate, grid position and the invoice that billed
  -- the task of a source voucher.
  EXENTO               VARCHAR(1)   NULL,
  ALICIVA              DECIMAL(9,4) NULL,
  SECUENCIA            INT          NULL,
  NROFACTURA           VARCHAR(20)  NULL,
  CONSTRAINT PK_V_MV_CPTETAREAS PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_CPTETAREAS_CPTE ON V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO);

-- The observation rows of a voucher; TIPO_OBS "OC" rows are its other concepts (free-text
-- charges and credits with their amounts).
CREATE TABLE V_MV_CPTE_Observ (
  ID            INT IDENTITY(1,1) NOT NULL,
  TC            VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE VARCHAR(20)  NOT NULL,
  IDCOMPLEMENTO INT          NOT NULL DEFAULT (0),
  CUENTA        VARCHAR(20)  NULL,
  TIPO_OBS      VARCHAR(4)   NULL,
  OBSERVACION   VARCHAR(MAX) NULL,
  IMPORTE       MONEY        NULL,
  IMPORTE_S_IVA MONEY        NULL,
  NROVIAJE      VARCHAR(20)  NULL,
  -- The trip date of the row (written with the trip number by the suite's trip programs).
  FECHAVJ       DATETIME     NULL,
  -- The save's observation columns: the bonus voucher of the row and its grid position.
  IDTIPOBONO    VARCHAR(4)   NULL,
  IDBONO        VARCHAR(20)  NULL,
  SECUENCIA     INT          NULL,
  CONSTRAINT PK_V_MV_CPTE_Observ PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_CPTE_Observ_CPTE ON V_MV_CPTE_Observ (TC, IDCOMPROBANTE, IDCOMPLEMENTO);

-- Purchase voucher headers: as V_MV_CPTE, one row per type, IdComprobante and supplier (CUENTA).
CREATE TABLE C_MV_CPTE (
  ID                INT IDENTITY(1,1) NOT NULL,
  TC                VARCHAR(4)  NOT NULL,
  IDCOMPROBANTE     VARCHAR(20) NOT NULL,
  IDCOMPLEMENTO     INT         NOT NULL DEFAULT (0),
  CUENTA            VARCHAR(20) NOT NULL,
  FECHA             DATETIME    NULL,
  IMPORTE           MONEY       NULL,
  ANULADA           SMALLINT    NOT NULL DEFAULT (0),
  IDREPARTO         INT         NULL DEFAULT (0),
  CONDICIONIVA      SMALLINT    NULL,
  COTIZACION        MONEY       NULL DEFAULT (1),
  ENCOMODATO        SMALLINT    NULL,
  FECHARECEPCION    DATETIME    NULL,
  -- The identity's parts: point of sale, number and letter.
  SUCURSAL          VARCHAR(4)  NULL,
  NUMERO            VARCHAR(8)  NULL,
  LETRA             VARCHAR(1)  NULL,
  -- The supplier's name, the comments, and the state of a purchase order: approved, finished
  -- (received in full) and under guarantee.
  NOMBRE            VARCHAR(100) NULL,
  COMENTARIOS       VARCHAR(255) NULL,
  APROBADO          SMALLINT    NULL DEFAULT (0),
  FINALIZADO        SMALLINT    NULL DEFAULT (0),
  GARANTIA          SMALLINT    NULL DEFAULT (0),
  -- The delivery date agreed for a purchase order.
  FECHAENTREGA      DATETIME    NULL,
  CONSTRAINT PK_C_MV_CPTE PRIMARY KEY (TC, IDCOMPROBANTE, CUENTA)
);

-- Purchases: the article lines of a voucher (key of the header plus ID). IDUNIDAD is the unit of
-- the line, IDUNIDADBASE the article's base unit and EQUIV_UDBASE the line unit in base units;
-- CANTIDADAFACTURAR what is left to invoice of an order line, CANTIDADPREPARADA what was
-- prepared; RECEPCION -999 marks a line another voucher has taken over. TC_ORIGEN and
-- IDCOMPROBANTEORIGEN name the voucher the line was applied from.
CREATE TABLE C_MV_CPTEINSUMOS (
  ID                  INT IDENTITY(1,1) NOT NULL,
  TC                  VARCHAR(4)    NOT NULL,
  IDCOMPROBANTE       VARCHAR(20)   NOT NULL,
  IDCOMPLEMENTO       INT           NOT NULL DEFAULT (0),
  CUENTA              VARCHAR(20)   NULL,
  SECUENCIA           INT           NULL,
  IDARTICULO          VARCHAR(25)   NOT NULL,
  DESCRIPCION         VARCHAR(100)  NULL,
  IDUNIDAD            VARCHAR(4)    NULL,
  IDUNIDADBASE        VARCHAR(4)    NULL,
  EQUIV_UDBASE        DECIMAL(18,4) NULL,
  CANTIDADUD          DECIMAL(18,4) NULL,
  CANTIDAD            DECIMAL(18,4) NULL,
  CANTIDADAFACTURAR   DECIMAL(18,4) NULL,
  CANTIDADPREPARADA   DECIMAL(18,4) NULL,
  RECEPCION           INT           NULL,
  PORCDTO             DECIMAL(9,4)  NULL,
  IDLISTA             VARCHAR(4)    NULL,
  IDDEPOSITO          VARCHAR(4)    NULL,
  PRESENTACION        VARCHAR(50)   NULL,
  COSTO               MONEY         NULL,
  PRECIO_LISTA        MONEY         NULL,
  IMPORTE             MONEY         NULL,
  IMPORTE_S_IVA       MONEY         NULL,
  IMPUESTOS           MONEY         NULL,
  ITC                 MONEY         NULL,
  TOTAL               MONEY         NULL,
  TOTALFINAL          MONEY         NULL,
  ALICIVA             DECIMAL(9,4)  NULL,
  EXENTO              BIT           NULL DEFAULT (0),
  NRO_LOTE            VARCHAR(MAX)  NULL,
  NRO_SERIE           VARCHAR(MAX)  NULL,
  CONTROLADOPOR       VARCHAR(50)   NULL,
  IDORIGEN            VARCHAR(50)   NULL,
  ESPESOR             DECIMAL(18,4) NULL,
  ANCHO               DECIMAL(18,4) NULL,
  UD_PR               VARCHAR(4)    NULL,
  IMPORTE_UD          MONEY         NULL,
  CANT_BL             DECIMAL(18,4) NULL,
  CANT_KG             DECIMAL(18,4) NULL,
  CANT_M3             DECIMAL(18,4) NULL,
  ENTREGADOMOSTRADOR  DECIMAL(18,4) NULL,
  ENCOMODATO          SMALLINT      NULL,
  CODIGOARTPROVEEDOR  VARCHAR(25)   NULL,
  TC_ORIGEN           VARCHAR(4)    NULL,
  IDCOMPROBANTEORIGEN VARCHAR(20)   NULL,
  CONSTRAINT PK_C_MV_CPTEINSUMOS PRIMARY KEY (ID)
);
CREATE INDEX IX_C_MV_CPTEINSUMOS_CPTE ON C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO);

-- The task and service lines of a voucher. HORAS holds the task's time in minutes.
CREATE TABLE C_MV_CPTETAREAS (
  ID                   INT IDENTITY(1,1) NOT NULL,
  TC                   VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE        VARCHAR(20)  NOT NULL,
  IDCOMPLEMENTO        INT          NOT NULL DEFAULT (0),
  CUENTA               VARCHAR(20)  NULL,
  IDTAREA              VARCHAR(25)  NOT NULL,
  DESCRIPCION          VARCHAR(100) NULL,
  HORAS                INT          NULL,
  VALORHORA            MONEY        NULL,
  VALORHORA_S_IVA      MONEY        NULL,
  TOTAL                MONEY        NULL,
  DESCRIPCIONADICIONAL VARCHAR(MAX) NULL,
  FECHAESTINICIO       DATETIME     NULL,
  FECHAESTFIN          DATETIME     NULL,
  IDTECNICO            VARCHAR(4)   NULL,
  FECHAREALINICIO      DATETIME     NULL,
  FECHAREALFIN         DATETIME     NULL,
  PRIORIDAD            VARCHAR(10)  NULL,
  USUARIO              VARCHAR(50)  NULL,
  FHPRESENTACION       DATETIME     NULL,
  FHEMISION            DATETIME     NULL,
  NROEXP               VARCHAR(20)  NULL,
  FHENTREGA            DATETIME     NULL,
  CONSTRAINT PK_C_MV_CPTETAREAS PRIMARY KEY (ID)
);
CREATE INDEX IX_C_MV_CPTETAREAS_CPTE ON C_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO);

-- The observation rows of a voucher; TIPO_OBS "OC" rows are its other concepts (free-text
-- charges and credits with their amounts).
CREATE TABLE C_MV_CPTE_Observ (
  ID            INT IDENTITY(1,1) NOT NULL,
  TC            VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE VARCHAR(20)  NOT NULL,
  IDCOMPLEMENTO INT          NOT NULL DEFAULT (0),
  CUENTA        VARCHAR(20)  NULL,
  TIPO_OBS      VARCHAR(4)   NULL,
  OBSERVACION   VARCHAR(MAX) NULL,
  IMPORTE       MONEY        NULL,
  IMPORTE_S_IVA MONEY        NULL,
  NROVIAJE      VARCHAR(20)  NULL,
  CONSTRAINT PK_C_MV_CPTE_Observ PRIMARY KEY (ID)
);
CREATE INDEX IX_C_MV_CPTE_Observ_CPTE ON C_MV_CPTE_Observ (TC, IDCOMPROBANTE, IDCOMPLEMENTO);

-- Order preparation details (written by the suite's preparation program, read here): the
-- quantity prepared of each article of an order.
CREATE TABLE MV_PREPARACION_DETALLES (
  ID                INT IDENTITY(1,1) NOT NULL,
  TC                VARCHAR(4)    NOT NULL,
  IDCOMPROBANTE     VARCHAR(20)   NOT NULL,
  IDARTICULO        VARCHAR(25)   NOT NULL,
  CANTIDADPREPARADA DECIMAL(18,4) NULL,
  -- The preparation the row belongs to (MV_PREPARACION), and the lot and series lists it
  -- prepared ("|"-separated, as the article grid keeps them).
  IDPREPARACION     INT           NULL,
  NROLOTE           VARCHAR(255)  NULL,
  NROSERIE          VARCHAR(255)  NULL,
  CONSTRAINT PK_MV_PREPARACION_DETALLES PRIMARY KEY (ID)
);
CREATE INDEX IX_MV_PREPARACION_DETALLES_CPTE ON MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO);

-- Stock movement rows of vouchers: one row per article line and per lot, series or size item
-- of the line (SECUENCIA numbers them within the voucher), signed: entries positive, exits
-- negative. A purchase voucher's rows keep IDCOMPLEMENTO 0. Lots and series are stored in their
-- code form (numbers right-aligned in 25 characters, so that the highest sorts last); TC_ORIGEN
-- and IDCOMPROBANTE_ORIGEN name the voucher the row comes from (a consumption "PE" row names the
-- sale that consumed its input). CANT_BL, CANT_KG and CANT_M3 are whole bundles, kilos and cubic
-- metres, signed like CANTIDAD.
CREATE TABLE V_MV_STOCK (
  ID                   INT IDENTITY(1,1) NOT NULL,
  TC                   VARCHAR(4)    NOT NULL,
  IDCOMPROBANTE        VARCHAR(20)   NOT NULL,
  IDCOMPLEMENTO        INT           NOT NULL DEFAULT (0),
  SECUENCIA            INT           NULL,
  FECHA                DATETIME      NULL,
  IDCAJA               VARCHAR(4)    NULL,
  IDDEPOSITO           VARCHAR(4)    NULL,
  IDDEPOSITO_DESTINO   VARCHAR(4)    NULL,
  IDPOSICION           VARCHAR(15)   NULL,
  IDARTICULO           VARCHAR(25)   NOT NULL,
  DESCRIPCION          VARCHAR(255)  NULL,
  NROLOTE              VARCHAR(50)   NULL,
  CONTROLADOPOR        VARCHAR(50)   NULL,
  IDORIGEN             VARCHAR(4)    NULL,
  NROSERIE             VARCHAR(50)   NULL,
  IDUNIDAD             VARCHAR(4)    NULL,
  CANTIDAD             DECIMAL(18,4) NULL,
  CANTIDADUD           DECIMAL(18,4) NULL,
  IDUNIDADBASE         VARCHAR(4)    NULL,
  CUENTAPROVEEDOR      VARCHAR(20)   NULL,
  IDMOTIVOSTOCK        VARCHAR(4)    NULL,
  PRECIOVENTA          MONEY         NULL,
  IMPORTE_S_IVA        MONEY         NULL,
  COSTO                MONEY         NULL,
  IMPUESTOS            MONEY         NULL,
  DTOITEM              DECIMAL(9,4)  NULL,
  TC_ORIGEN            VARCHAR(4)    NULL,
  IDCOMPROBANTE_ORIGEN VARCHAR(20)   NULL,
  ID_ORIGEN            INT           NULL,
  IVARI                DECIMAL(9,4)  NULL,
  IVARNI               DECIMAL(9,4)  NULL,
  IDTECNICO            VARCHAR(4)    NULL,
  EQUIV_UDBASE         DECIMAL(18,4) NULL,
  IDINSERT             INT           NULL,
  IDCOMPULSA           INT           NULL,
  OFERTA               INT           NULL,
  IDVENDEDOR           VARCHAR(4)    NULL,
  IMPORTE_UD           MONEY         NULL,
  UD_PR                VARCHAR(4)    NULL,
  UNEGOCIO             VARCHAR(4)    NULL,
  ARTMONEDA            VARCHAR(4)    NULL,
  ARTCOTIZACION        MONEY         NULL,
  ENCOMODATO           INT           NULL,
  CANT_BL              INT           NULL,
  CANT_KG              INT           NULL,
  CANT_M3              INT           NULL,
  -- The source delivery note's rows reviewed by a transport delivery note.
  REVISADO             SMALLINT      NULL DEFAULT (0),
  -- A movement of a voucher annulled after its fiscal printing failed.
  ANULADO              SMALLINT      NOT NULL DEFAULT (0),
  -- The trip that carries the movement ("TTE": a delivery note carried by transport).
  IDVIAJE              VARCHAR(20)   NULL,
  CONSTRAINT PK_V_MV_STOCK PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_STOCK_CPTE ON V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO);
CREATE INDEX IX_V_MV_STOCK_ORIGEN ON V_MV_STOCK (TC_ORIGEN, IDCOMPROBANTE_ORIGEN);
CREATE INDEX IX_V_MV_STOCK_SALDO ON V_MV_STOCK (IDARTICULO, IDDEPOSITO, NROLOTE);


-- Approval requests of vouchers that break a business policy (stock below the minimum, mark-up
-- below the base, credit exceeded, discount above the maximum) and their answers.
CREATE TABLE MA_CLAVEPIN (
  ID              INT IDENTITY(1,1) NOT NULL,
  FECHASOLICITUD  VARCHAR(10)  NULL,
  HORASOLICITUD   VARCHAR(8)   NULL,
  TC              VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE   VARCHAR(20)  NOT NULL,
  IDARTICULO      VARCHAR(25)  NULL,
  MOTIVO          VARCHAR(2)   NOT NULL,
  MENSAJE_1       VARCHAR(255) NULL,
  AUTORIZADO      SMALLINT     NOT NULL DEFAULT (0),
  MENSAJE_2       VARCHAR(255) NULL,
  USUARIO         VARCHAR(50)  NULL,
  -- The date and time of a manual approval ("dd/mm/yy", "hh:mm").
  FECHA           VARCHAR(10)  NULL,
  HORA            VARCHAR(8)   NULL,
  CONSTRAINT PK_MA_CLAVEPIN PRIMARY KEY (ID)
);
CREATE INDEX IX_MA_CLAVEPIN_CPTE ON MA_CLAVEPIN (TC, IDCOMPROBANTE, IDARTICULO, MOTIVO);
