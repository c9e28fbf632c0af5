-- The save-error table and the voucher action log.

-- One row per failed transaction script (the script, the provider's error), also used for plain
-- events with Error 0.
CREATE TABLE AUX_ERR (
  ID          INT IDENTITY(1,1) NOT NULL,
  Proceso     VARCHAR(255) NULL,
  fecha       DATETIME     NULL,
  Error       INT          NULL,
  Descripcion VARCHAR(250) NULL,
  sql         VARCHAR(MAX) NULL,
  PC          VARCHAR(100) NULL,
  Usuario     VARCHAR(50)  NULL,
  CONSTRAINT PK_AUX_ERR PRIMARY KEY (ID)
);

-- What happens to vouchers besides the normal save: the pending 'IN' row of the voucher being
-- entered, and event rows of types 'ER', 'A', 'M' and 'B'. TC holds the voucher type in the
-- 4-character code form.
CREATE TABLE V_MV_CPTEACCIONES (
  ID            INT IDENTITY(1,1) NOT NULL,
  TC            VARCHAR(4)   NULL,
  IdComprobante VARCHAR(20)  NULL,
  IdComplemento INT          NULL DEFAULT (0),
  Tipo_accion   VARCHAR(2)   NULL,
  FECHAHORA     DATETIME     NULL,
  Usuario       VARCHAR(50)  NULL,
  PC            VARCHAR(100) NULL,
  SYSTEMUSER    VARCHAR(255) NULL,
  Proceso       VARCHAR(255) NULL,
  ProcesoLote   VARCHAR(25)  NULL,
  Cuenta        VARCHAR(15)  NULL,
  -- The coupons' row ('CUPO'): the promotion, the register kind and the number of coupons.
  NUMEROASIENTO INT          NULL,
  Tipo_Reg      VARCHAR(4)   NULL,
  Periodo       VARCHAR(10)  NULL,
  CONSTRAINT PK_V_MV_CPTEACCIONES PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_CPTEACCIONES_CPTE ON V_MV_CPTEACCIONES (TC, IdComprobante, Tipo_accion);
