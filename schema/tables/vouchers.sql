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
