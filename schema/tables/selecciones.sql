-- The article lookup's saved selections and the purchase requests it writes. A saved selection
-- (V_CPTES_MODELO_CAB: its number, name and remarks; V_CPTES_MODELO_DET: per picked row the
-- article, quantity and unit, in the order they were saved) is found by its name; its number is
-- the key two workstations saving a new selection at once meet on. A purchase request
-- (SOLICITUDCPRA, numbered point of sale + 8 digits + "X", the key where two workstations that
-- drew the same number meet) and its lines (SOLICITUDCPRADET, by grid row).
CREATE TABLE V_CPTES_MODELO_CAB (
  IdCpteModelo    SMALLINT     NOT NULL,
  nombre          VARCHAR(50)  NULL,
  DETALLE         VARCHAR(50)  NULL,
  TCDefault       VARCHAR(4)   NULL,
  DepositoOrigen  VARCHAR(4)   NULL,
  DepositoDestino VARCHAR(4)   NULL,
  IdMotivoStock   VARCHAR(4)   NULL,
  AnclarAlMenu    SMALLINT     NULL DEFAULT (0),
  CONSTRAINT PK_V_CPTES_MODELO_CAB PRIMARY KEY (IdCpteModelo)
);
CREATE TABLE V_CPTES_MODELO_DET (
  Renglon      INT IDENTITY(1,1) NOT NULL,
  IdCpteModelo SMALLINT      NOT NULL,
  IdArticulo   VARCHAR(25)   NULL,
  Cantidad     DECIMAL(18,4) NULL,
  IdUnidad     VARCHAR(4)    NULL,
  CONSTRAINT PK_V_CPTES_MODELO_DET PRIMARY KEY (Renglon)
);
CREATE INDEX IX_V_CPTES_MODELO_DET_CPTE ON V_CPTES_MODELO_DET (IdCpteModelo);
CREATE TABLE SOLICITUDCPRA (
  NROSOLICITUD      VARCHAR(13)  NOT NULL,
  FECHACARGA        DATETIME     NULL,
  FECHACOMPROMETIDO DATETIME     NULL,
  USUARIO           VARCHAR(50)  NULL,
  COMENTARIO        VARCHAR(50)  NULL,
  PROVEEDORSUG      VARCHAR(20)  NULL,
  UNEGOCIO          VARCHAR(4)   NULL,
  Modo              VARCHAR(20)  NULL,
  CONSTRAINT PK_SOLICITUDCPRA PRIMARY KEY (NROSOLICITUD)
);
CREATE TABLE SOLICITUDCPRADET (
  NROSOLICITUD VARCHAR(13)   NOT NULL,
  IDARTICULO   VARCHAR(25)   NULL,
  DESCRIPCION  VARCHAR(100)  NULL,
  UNIMED       VARCHAR(4)    NULL,
  CANTIDAD     DECIMAL(18,4) NULL,
  ESTADO       SMALLINT      NULL,
  USUARIO      VARCHAR(50)   NULL,
  SECUENCIA    INT           NOT NULL,
  CLIENTE      VARCHAR(20)   NULL,
  OT           VARCHAR(20)   NULL,
  PRECIO       MONEY         NULL,
  CONSTRAINT PK_SOLICITUDCPRADET PRIMARY KEY (NROSOLICITUD, SECUENCIA)
);
