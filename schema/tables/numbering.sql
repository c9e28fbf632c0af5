-- Numbers that several workstations draw at the same time from what is stored, without
-- reserving them: the journal entry numbers (per month, period and register) and the numbers of
-- the internal stock vouchers ("PE", consumption of inputs). Every save puts one row here per
-- number it takes, inside its own transaction, so that two saves that drew the same number meet
-- at this key (duplicate key, 2627) and the later one is renumbered and sent again.
-- CLASE "AS": CLAVE is month|period|register|entry (the register trimmed; the empty register and
-- its "ÿRS" form are one); CLASE "CPTE": CLAVE is the voucher type in four characters and its
-- identifier. The other columns hold the key's parts, for the save's own check that a row left by
-- a number no longer in use (its lines or stock rows deleted) is given up, and the voucher that
-- took the number.
CREATE TABLE MV_NUMEROS_TOMADOS (
  CLASE             VARCHAR(4)   NOT NULL,
  CLAVE             VARCHAR(60)  NOT NULL,
  MES_OPERATIVO     SMALLINT     NULL,
  PERIODO           INT          NULL,
  TIPO_REG          VARCHAR(4)   NULL,
  [NUMERO ASIENTO]  INT          NULL,
  TC                VARCHAR(4)   NULL,
  IDCOMPROBANTE     VARCHAR(20)  NULL,
  TC_ORIGEN         VARCHAR(4)   NULL,
  CPTE_ORIGEN       VARCHAR(20)  NULL,
  CONSTRAINT PK_MV_NUMEROS_TOMADOS PRIMARY KEY (CLASE, CLAVE)
);
