-- Users, menu tasks, the access record, the configuration store and the per-user saved control
-- values of the windows.

-- The suite's users. NOMBRE is the key (compared without regard to case). Password holds a salted
-- hash of the upper-cased password ("pbkdf2-sha256$..."), never the password itself.
-- Codes of business unit, deposit and cash box are stored in the 4-character right-aligned form
-- ("   1"). IdVendedor ties the user to a seller (V_TA_VENDEDORES), who then sees only that
-- seller's customers and suppliers in the code-search field.
CREATE TABLE TA_USUARIOS (
  NOMBRE        VARCHAR(50)  NOT NULL,
  SISTEMA       VARCHAR(20)  NOT NULL DEFAULT ('KV000PR'),
  Password      VARCHAR(255) NULL,
  Administrador SMALLINT     NOT NULL DEFAULT (0),
  ESGRUPO       SMALLINT     NOT NULL DEFAULT (0),
  GRUPO         VARCHAR(50)  NULL,
  ADMINCENTRAL  SMALLINT     NOT NULL DEFAULT (0),
  UNEGOCIO      VARCHAR(4)   NULL,
  IDDEPOSITO    VARCHAR(4)   NULL,
  IDCAJA        VARCHAR(4)   NULL,
  verproforma   BIT          NULL,
  CLASEPUSA     VARCHAR(50)  NULL,
  IdVendedor    VARCHAR(4)   NULL,
  V_Descuentos  BIT          NULL,
  V_ModificaPrecio BIT       NULL,
  V_CantidadNegativa BIT     NULL,
  V_Recargos    BIT          NULL,
  V_ModificaArtLuegoDeCargado BIT NULL,
  V_Abrircajon  BIT          NULL,
  ModificaListaPrecios BIT   NULL,
  CondicionVenta BIT         NULL,
  -- The user's point of sale and letters for invoices, notes and work orders ("0000" or
  -- empty: none).
  sucot         VARCHAR(4)   NULL,
  letot         VARCHAR(10)  NULL,
  -- The user's identification, by which a supervisor approves a voucher's business-rule breaks.
  ID            VARCHAR(20)  NULL,
  -- Blind close: the cashier's X and Z closes close the box and the day and show no balances.
  cierreciego   VARCHAR(10)  NULL,
  -- The user's own mail account: server choice ("Gmail", "Hotmail", "OTRO"), login (also the
  -- sender), password, display name, other server and the address shown as sender.
  eMail_Server    VARCHAR(100) NULL,
  email_usuario   VARCHAR(200) NULL,
  email_Password  VARCHAR(255) NULL,
  Email_Nombre    VARCHAR(100) NULL,
  email_ServerOtro VARCHAR(200) NULL,
  email_de        VARCHAR(200) NULL,
  CONSTRAINT PK_TA_USUARIOS PRIMARY KEY (NOMBRE)
);

-- Menu entries of the suite; the program's name is looked for inside Proceso.
CREATE TABLE TA_MENU (
  Clave   VARCHAR(20)  NOT NULL,
  Proceso VARCHAR(255) NULL,
  Nombre  VARCHAR(100) NULL,
  CONSTRAINT PK_TA_MENU PRIMARY KEY (Clave)
);

-- The menu tasks each user may run (TAREA = TA_MENU.Clave).
CREATE TABLE TA_TAREAS (
  USUARIO VARCHAR(50) NOT NULL,
  TAREA   VARCHAR(20) NOT NULL,
  CONSTRAINT PK_TA_TAREAS PRIMARY KEY (USUARIO, TAREA)
);

-- One row per session of a program: inserted at start-up, EGRESO filled in at the normal end.
CREATE TABLE Control_Acceso (
  id            INT IDENTITY(1,1) NOT NULL,
  Maquina       VARCHAR(100) NULL,
  Usuario       VARCHAR(50)  NULL,
  Formulario    VARCHAR(100) NULL,
  Tarea         VARCHAR(100) NULL,
  Ingreso       DATETIME     NULL,
  NombreUsuario VARCHAR(50)  NULL,
  EGRESO        DATETIME     NULL,
  CONSTRAINT PK_Control_Acceso PRIMARY KEY (id)
);

-- The configuration store: a value and an auxiliary text per key and group ("DATOS" for almost
-- every key). Writers store CLAVE trimmed and upper-cased. Nothing makes (GRUPO, CLAVE) unique:
-- readers take the first row of a key.
CREATE TABLE TA_CONFIGURACION (
  ID              INT IDENTITY(1,1) NOT NULL,
  GRUPO           VARCHAR(50)  NULL DEFAULT ('DATOS'),
  CLAVE           VARCHAR(100) NOT NULL,
  VALOR           VARCHAR(MAX) NULL DEFAULT (''),
  VALORAUX        VARCHAR(MAX) NULL DEFAULT (''),
  PoliticaNegocio BIT          NOT NULL DEFAULT (0),
  CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (ID)
);
CREATE INDEX IX_TA_CONFIGURACION_CLAVE ON TA_CONFIGURACION (CLAVE, GRUPO);

-- Last values of the windows' controls, per window and user; rows that agree in all their key
-- texts form an ordered list in ID order.
CREATE TABLE TA_CONFIG_FORM (
  ID         INT IDENTITY(1,1) NOT NULL,
  FORMULARIO VARCHAR(100) NULL,
  USUARIO    VARCHAR(50)  NULL,
  TIPOOBJETO VARCHAR(50)  NULL,
  NOMBRE     VARCHAR(50)  NULL,
  PROPIEDAD  VARCHAR(50)  NULL,
  DATAFIELD  VARCHAR(50)  NULL,
  VALOR      VARCHAR(MAX) NULL,
  CONSTRAINT PK_TA_CONFIG_FORM PRIMARY KEY (ID)
);
CREATE INDEX IX_TA_CONFIG_FORM_FORMULARIO ON TA_CONFIG_FORM (FORMULARIO, USUARIO);
