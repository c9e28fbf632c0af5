-- Voucher types and their books: one row per type (CODIGO, e.g. "FC") and book (TALONARIO).
-- UNEGOCIO empty or Null: a book for every business unit. A_SUC_DEFAULT: the book's default
-- point of sale.
CREATE TABLE V_TA_CPTE (
  CODIGO        VARCHAR(4)  NOT NULL,
  TALONARIO     INT         NOT NULL DEFAULT (1),
  DESCRIPCION   VARCHAR(50) NULL,
  UNEGOCIO      VARCHAR(4)  NULL,
  A_SUC_DEFAULT VARCHAR(4)  NULL,
  CONSTRAINT PK_V_TA_CPTE PRIMARY KEY (CODIGO, TALONARIO)
);

-- Voucher headers: one row per voucher, keyed by its type and identity (IDCOMPROBANTE: point of
-- sale, number and letter, 13 characters). CUENTA is the customer's account; NOMBRE and
-- TELEFONO the name and telephone written on the voucher.
CREATE TABLE V_MV_CPTE (
  TC            VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE VARCHAR(13)  NOT NULL,
  FECHA         DATETIME     NULL,
  CUENTA        VARCHAR(20)  NULL,
  NOMBRE        VARCHAR(100) NULL,
  TELEFONO      VARCHAR(50)  NULL,
  CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (TC, IDCOMPROBANTE)
);
CREATE INDEX IX_V_MV_CPTE_CUENTA ON V_MV_CPTE (CUENTA);
