-- The vouchers received from other parties (kind "T3"): each with its internal number (ID), its
-- identity, the party's account and name, its amount and when it was sent and received.
CREATE TABLE V_MV_CPTETERCEROS (
  ID                INT IDENTITY(1,1) NOT NULL,
  TC                VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE     VARCHAR(20)  NOT NULL,
  IDCOMPLEMENTO     INT          NOT NULL DEFAULT (0),
  FECHA             DATETIME     NULL,
  CUENTA            VARCHAR(20)  NULL,
  NOMBRE            VARCHAR(100) NULL,
  IMPORTE           MONEY        NULL,
  FECHAENVIADO      DATETIME     NULL,
  FECHARECIBIDO     DATETIME     NULL,
  CONSTRAINT PK_V_MV_CPTETERCEROS PRIMARY KEY (ID)
);
