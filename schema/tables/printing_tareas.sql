-- The daily work records of a voucher's tasks (written by the suite's work-order programs, read
-- by the print data of a single task): one row per day's work on a task of a voucher (key of
-- the header plus IDTAREA), its description, the observations of the day and the time worked in
-- minutes; ID gives the order.
CREATE TABLE V_MV_DIARIOS (
  ID            INT IDENTITY(1,1) NOT NULL,
  TC            VARCHAR(4)   NOT NULL,
  IDCOMPROBANTE VARCHAR(20)  NOT NULL,
  IDCOMPLEMENTO INT          NOT NULL DEFAULT (0),
  IDTAREA       VARCHAR(25)  NOT NULL,
  DESCRIPCION   VARCHAR(100) NULL,
  OBSERVACIONES VARCHAR(MAX) NULL,
  MINUTOS       INT          NULL,
  CONSTRAINT PK_V_MV_DIARIOS PRIMARY KEY (ID)
);
CREATE INDEX IX_V_MV_DIARIOS_CPTE ON V_MV_DIARIOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA);
