-- Voucher types and their books: one row per type (CODIGO, e.g. "FC") and book (TALONARIO).
-- UNEGOCIO empty or Null: a book for every business unit. A_SUC_DEFAULT: the book's default
-- point of sale. SISTEMA: the system the type belongs to ("Ventas", "Compras", "Stock"...); it
-- decides the layout of the voucher's line grids.
CREATE TABLE V_TA_CPTE (
  CODIGO        VARCHAR(4)  NOT NULL,
  TALONARIO     INT         NOT NULL DEFAULT (1),
  DESCRIPCION   VARCHAR(50) NULL,
  UNEGOCIO      VARCHAR(4)  NULL,
  A_SUC_DEFAULT VARCHAR(4)  NULL,
  SISTEMA       VARCHAR(20) NULL,
  CONSTRAINT PK_V_TA_CPTE PRIMARY KEY (CODIGO, TALONARIO)
);

-- The print configuration of each voucher type and letter, in the order of ID. CantLineas: the
-- lines of the printed form (0: no limit).
CREATE TABLE TA_CONFIG_IMP_CPTE (
  ID         INT IDENTITY(1,1) NOT NULL,
  TC         VARCHAR(4)  NOT NULL,
  LETRA      VARCHAR(1)  NOT NULL,
  CantLineas INT         NOT NULL DEFAULT (0),
  CONSTRAINT PK_TA_CONFIG_IMP_CPTE PRIMARY KEY (ID)
);
CREATE INDEX IX_TA_CONFIG_IMP_CPTE_TC ON TA_CONFIG_IMP_CPTE (TC, LETRA);

-- Voucher headers: one row per voucher (type, IdComprobante: point of sale, number and letter,
-- complement). CUENTA is the customer's account; NOMBRE and TELEFONO the name and telephone
-- written on the voucher. TCORIGEN, COMPROBANTEORIGEN and COMPLEMENTOORIGEN name the voucher
-- this one was made from; ANULADA is 0 while the voucher stands; IMPORTE is its amount and SALDO
-- what is still outstanding of it, per seller IDVENDEDOR (the balances of the accounts read
-- them); FINALIZADA marks a source voucher wholly carried into later ones.
CREATE TABLE V_MV_CPTE (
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
  FINALIZADA        BIT         NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
);
CREATE INDEX IX_V_MV_CPTE_ORIGEN ON V_MV_CPTE (TCORIGEN, COMPROBANTEORIGEN, COMPLEMENTOORIGEN);
CREATE INDEX IX_V_MV_CPTE_CUENTA ON V_MV_CPTE (CUENTA, IDVENDEDOR);

-- The charges applied to an account (written by other programs of the suite; read here): the
-- balance of each charge.
CREATE TABLE V_MV_CargosAplicados (
  ID     INT IDENTITY(1,1) NOT NULL,
  CUENTA VARCHAR(20) NOT NULL,
  SALDO  MONEY       NULL,
  CONSTRAINT PK_V_MV_CargosAplicados PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_CargosAplicados_CUENTA ON V_MV_CargosAplicados (CUENTA);
