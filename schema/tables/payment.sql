-- Payment means: the instalment plans of a card payment medium (one row per plan of the card's
-- account, listed by DENOMINACION; RECARGO above zero marks a plan with a surcharge).
CREATE TABLE TA_MONEDAS_BILLETE (
  CUENTA       VARCHAR(20)  NOT NULL,
  DENOMINACION VARCHAR(50)  NOT NULL,
  RECARGO      DECIMAL(9,4) NULL,
  CONSTRAINT PK_TA_MONEDAS_BILLETE PRIMARY KEY (CUENTA, DENOMINACION)
);
