-- What the lookup dialogs and the LIKE lookups read besides the master data and the catalogues
-- (cost centres and stock reasons are in catalogues.sql): stock per article and deposit, article
-- equivalences, warehouse positions, contacts, delivery destinations, e-mail events, cattle
-- troops, streets and localities, states, mutual-aid items, and the missing-stock reports the
-- list lookup writes (F12).

-- Stock on hand of each article in each deposit, in its unit and in kilos.
CREATE TABLE STK_SALDOS (
  IDARTICULO VARCHAR(25)   NOT NULL,
  IDDEPOSITO VARCHAR(4)    NOT NULL,
  CANTIDADUD DECIMAL(18,4) NOT NULL DEFAULT (0),
  CANTIDADKG DECIMAL(18,4) NOT NULL DEFAULT (0),
  CONSTRAINT PK_STK_SALDOS PRIMARY KEY (IDARTICULO, IDDEPOSITO)
);

-- Pairs of equivalent articles (either order).
CREATE TABLE b_articulos_equivalencias (
  ID          INT IDENTITY(1,1) NOT NULL,
  IdArticulo1 VARCHAR(25) NOT NULL,
  IdArticulo2 VARCHAR(25) NOT NULL,
  CONSTRAINT PK_b_articulos_equivalencias PRIMARY KEY (ID)
);
CREATE INDEX IX_b_articulos_equivalencias_1 ON b_articulos_equivalencias (IdArticulo1);
CREATE INDEX IX_b_articulos_equivalencias_2 ON b_articulos_equivalencias (IdArticulo2);

CREATE TABLE MA_POSICIONES (
  IDPOSICION  VARCHAR(20)  NOT NULL,
  DESCRIPCION VARCHAR(100) NULL,
  -- The deposit the position belongs to and the order in which its positions are filled.
  IDDEPOSITO   VARCHAR(4)  NULL,
  ORDENINGRESO INT         NULL,
  CONSTRAINT PK_MA_POSICIONES PRIMARY KEY (IDPOSICION)
);

CREATE TABLE MA_CONTACTOS (
  IDCONTACTO        INT IDENTITY(1,1) NOT NULL,
  NOMBRE_Y_APELLIDO VARCHAR(100) NULL,
  DOMICILIO         VARCHAR(100) NULL,
  LOCALIDAD         VARCHAR(60)  NULL,
  TELEFONO          VARCHAR(40)  NULL,
  -- The contact's mail: its address, position and mobile, the account it belongs to, and which
  -- mails it receives (1 yes; 0 and null no): of payments and receipts, of work orders ("OT"),
  -- of purchase orders ("OC").
  EMAIL             VARCHAR(200) NULL,
  CARGO             VARCHAR(60)  NULL,
  CELULAR           VARCHAR(40)  NULL,
  CUENTAREL         VARCHAR(20)  NULL,
  MAILPGCB          SMALLINT     NULL,
  MAILOT            SMALLINT     NULL,
  MAILOC            SMALLINT     NULL,
  CONSTRAINT PK_MA_CONTACTOS PRIMARY KEY (IDCONTACTO)
);

-- The accounts a contact is linked to.
CREATE TABLE MA_CONTACTOS_CUENTAS (
  IDCONTACTO INT         NOT NULL,
  CUENTA     VARCHAR(20) NOT NULL,
  CONSTRAINT PK_MA_CONTACTOS_CUENTAS PRIMARY KEY (IDCONTACTO, CUENTA)
);

-- Delivery destinations of a customer: Cliente (4) + Codigo (16) + Sucursal (6) is the key the
-- lookup returns as one text.
CREATE TABLE ma_destinatarios (
  CLIENTE   VARCHAR(4)   NOT NULL,
  CODIGO    VARCHAR(16)  NOT NULL,
  SUCURSAL  VARCHAR(6)   NOT NULL,
  NOMBRE    VARCHAR(100) NULL,
  DOMICILIO VARCHAR(100) NULL,
  CONSTRAINT PK_ma_destinatarios PRIMARY KEY (CLIENTE, CODIGO, SUCURSAL)
);

CREATE TABLE V_MA_EMAIL (
  ID     INT IDENTITY(1,1) NOT NULL,
  EVENTO VARCHAR(100) NOT NULL,
  EMAIL  VARCHAR(200) NULL,
  -- A mail rule: the voucher types it applies to (any type the text contains), active while
  -- BAJA is 0, sent without showing the sending window when SINCONFIRMACION is 1, with its
  -- sender, fallback recipients, subject prefix and message.
  CODIGOACTIVADOR VARCHAR(200) NULL,
  BAJA            SMALLINT     NOT NULL DEFAULT (0),
  SINCONFIRMACION BIT          NULL,
  DE              VARCHAR(200) NULL,
  PARA            VARCHAR(500) NULL,
  ASUNTO          VARCHAR(250) NULL,
  MENSAJE         VARCHAR(MAX) NULL,
  CONSTRAINT PK_V_MA_EMAIL PRIMARY KEY (ID)
);

-- One row per mail sent or tried by the sending window (and the mails received, by UIDL).
CREATE TABLE v_ma_emailmov (
  ID              INT IDENTITY(1,1) NOT NULL,
  De              VARCHAR(200) NULL,
  Para            VARCHAR(MAX) NULL,
  Asunto          VARCHAR(250) NULL,
  mensaje         VARCHAR(MAX) NULL,
  Adjunto         VARCHAR(MAX) NULL,
  CodigoActivador VARCHAR(200) NULL,
  FechaHora       DATETIME     NULL,
  Usuario         VARCHAR(50)  NULL,
  TC              VARCHAR(4)   NULL,
  idcomprobante   VARCHAR(13)  NULL,
  status          VARCHAR(MAX) NULL,
  Cuenta          VARCHAR(20)  NULL,
  CuentaEmail     VARCHAR(200) NULL,
  Tipo            VARCHAR(1)   NULL,
  UIDL            VARCHAR(200) NULL,
  contestadopor   VARCHAR(50)  NULL,
  CONSTRAINT PK_v_ma_emailmov PRIMARY KEY (ID)
);

-- The documents published on the suite's web server for an account: one row per account and
-- budget, written when the budget's PDF is first published in the account's budgets folder.
CREATE TABLE MA_CUENTAS_ARCHIVOS_RELACIONADOS (
  ID             INT IDENTITY(1,1) NOT NULL,
  CUENTA         VARCHAR(20)  NOT NULL,
  RUTA_ARCHIVO   VARCHAR(500) NULL,
  OBSERVACIONES  VARCHAR(500) NULL,
  EsPresupuesto  SMALLINT     NOT NULL DEFAULT (0),
  NroPresupuesto VARCHAR(13)  NULL,
  CONSTRAINT PK_MA_CUENTAS_ARCHIVOS_RELACIONADOS PRIMARY KEY (ID)
);

CREATE TABLE V_MV_TROPA (
  ID           INT IDENTITY(1,1) NOT NULL,
  FECHADTE     DATETIME     NULL,
  DTE          VARCHAR(20)  NULL,
  IDTROPA      INT          NULL,
  PATENTE      VARCHAR(20)  NULL,
  CHOFER       VARCHAR(100) NULL,
  NROGUIA      VARCHAR(20)  NULL,
  CUITVENDEDOR VARCHAR(13)  NULL,
  CONSTRAINT PK_V_MV_TROPA PRIMARY KEY (ID)
);

CREATE TABLE V_MV_TROPA_STOCK (
  ID         INT IDENTITY(1,1) NOT NULL,
  IDTROPA    INT           NULL,
  CATEGORIA  VARCHAR(20)   NULL,
  SECUENCIA  INT           NULL,
  LADO       VARCHAR(4)    NULL,
  KG         DECIMAL(15,2) NULL,
  COMPRADOR  VARCHAR(100)  NULL,
  FECHA      DATETIME      NULL,
  IDPLANILLA INT           NULL,
  CONSTRAINT PK_V_MV_TROPA_STOCK PRIMARY KEY (ID)
);

CREATE TABLE VT_MAPINFO_CALLES (
  ID        INT IDENTITY(1,1) NOT NULL,
  STREET    VARCHAR(100) NOT NULL,
  LOCALIDAD VARCHAR(60)  NULL,
  CONSTRAINT PK_VT_MAPINFO_CALLES PRIMARY KEY (ID)
);

CREATE TABLE MAPINFO_LOCALIDADES (
  ID         INT IDENTITY(1,1) NOT NULL,
  LOCALIDAD  VARCHAR(60) NOT NULL,
  PARTIDO    VARCHAR(60) NULL,
  COD_POSTAL VARCHAR(10) NULL,
  CONSTRAINT PK_MAPINFO_LOCALIDADES PRIMARY KEY (ID)
);

CREATE TABLE V_TA_STATUS (
  CODIGOESTADO VARCHAR(4)   NOT NULL,
  DESCRIPCION  VARCHAR(100) NULL,
  TIPO         VARCHAR(20)  NULL,
  CONSTRAINT PK_V_TA_STATUS PRIMARY KEY (CODIGOESTADO)
);

CREATE TABLE v_mv_mutuales (
  ID          INT IDENTITY(1,1) NOT NULL,
  AFILIADO    VARCHAR(20)  NULL,
  DESCRIPCION VARCHAR(100) NULL,
  IMPORTE     MONEY        NULL,
  -- The invoice that billed the item.
  FACTURA     VARCHAR(20)  NULL,
  -- The customer account the item is billed to, its mutual-aid entity and its remarks.
  CUENTA        VARCHAR(20)  NULL,
  IdMutual      VARCHAR(20)  NULL,
  Observaciones VARCHAR(200) NULL,
  CONSTRAINT PK_v_mv_mutuales PRIMARY KEY (ID)
);

-- One row per article reported missing from stock.
CREATE TABLE V_MV_FALTANTES (
  ID          INT IDENTITY(1,1) NOT NULL,
  FechaHora   DATETIME     NOT NULL,
  IdArticulo  VARCHAR(25)  NOT NULL,
  Descripcion VARCHAR(100) NULL,
  Usuario     VARCHAR(50)  NULL,
  CONSTRAINT PK_V_MV_FALTANTES PRIMARY KEY (ID)
);
