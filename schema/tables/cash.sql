-- The cash register: one close row per cash box and operating date, its count lines, and the
-- day row of each operating date.

-- A box's row of an operating date: opened by the first X or Z close of that day, closed (with
-- FECHACIERRE and the day's totals) by the Z close, or by any close of a cashier under blind
-- close. IdCierre is one numbering for the whole table; the box and date have one row. IdCaja
-- holds the box in its 4-character form ("   1").
CREATE TABLE V_MV_CIERRECAJA (
  IdCierre               INT          NOT NULL,
  FechaOperativa         DATETIME     NOT NULL,
  Usuario                VARCHAR(50)  NULL,
  Unegocio               VARCHAR(4)   NULL,
  IdCaja                 VARCHAR(4)   NOT NULL,
  FechaApertura          DATETIME     NULL,
  FECHACIERRE            DATETIME     NULL,
  TotalVenta             MONEY        NULL,
  TotalProforma          MONEY        NULL,
  TotalCob               MONEY        NULL,
  TotalCobP              MONEY        NULL,
  TotalOtrosIngresos     MONEY        NULL,
  TotalGastos            MONEY        NULL,
  TotalTarjetas          MONEY        NULL,
  TotalEfectivo          MONEY        NULL,
  TotalEfectivoInformado MONEY        NULL,
  TotalOtros             MONEY        NULL,
  CambioInicial          MONEY        NULL,
  CambioFinal            MONEY        NULL,
  DifCaja                MONEY        NULL,
  CONSTRAINT PK_V_MV_CIERRECAJA PRIMARY KEY (IdCierre),
  CONSTRAINT UQ_V_MV_CIERRECAJA_CAJA UNIQUE (IdCaja, FechaOperativa)
);

-- The cash count of a close: per currency account and denomination, the quantity and value.
CREATE TABLE V_MV_CierreCaja00 (
  idcierre     INT          NOT NULL,
  id           INT          NOT NULL,
  CuentaMoneda VARCHAR(20)  NULL,
  Denominacion VARCHAR(50)  NULL,
  Cantidad     FLOAT        NULL,
  Valor        MONEY        NULL,
  CONSTRAINT PK_V_MV_CierreCaja00 PRIMARY KEY (idcierre, id)
);

-- The day row: one per operating date, made when the operating-date window proposes the day;
-- CERRADA 1 once the day is closed (USUARIO and FECHAHORA of that close).
CREATE TABLE V_MV_COMANDACAB (
  FECHA     DATETIME    NOT NULL,
  CERRADA   SMALLINT    NULL,
  USUARIO   VARCHAR(50) NULL,
  FECHAHORA DATETIME    NULL,
  CONSTRAINT UQ_V_MV_COMANDACAB_FECHA UNIQUE (FECHA)
);

-- What the box totals read by date and box.
CREATE INDEX IX_MV_ASIENTOS_FECHA_CAJA ON MV_ASIENTOS (FECHA, IDCAJAS);
