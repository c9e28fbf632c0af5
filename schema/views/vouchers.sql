-- What the stored-voucher loader reads of the voucher lines and the stock movements.

-- Every stored article line with what turns its quantity into the article's base unit, the one
-- place where SQL reads CANTIDADUD as a coefficient. A line in another unit than its base unit
-- stores in CANTIDADUD the coefficient of the article's equivalence between the two units
-- (S_TA_EQUIV), as every program of the suite stores it, without its operator: when the article's
-- row goes from the base unit to the line's unit (one box is 25 KG: a kilogram line stores 25)
-- the line's quantity is divided by it (OPERADORUD '/'), otherwise (the row goes from the line's
-- unit to the base unit: a bundle of 10 stores 10) multiplied ('*'); a line in its base unit, or
-- without one or a coefficient, counts its own quantity (''). The quantity in base units is
-- CANTIDAD * UDMULTIPLICA / UDDIVIDE (exact: 240 KG of a unit of 12 KG are 20 units).
CREATE VIEW VT_V_MV_CPTEINSUMOS_UD AS
  SELECT U.*,
         CASE WHEN U.OPERADORUD = '*' THEN U.CANTIDADUD * 1.0 ELSE 1.0 END AS UDMULTIPLICA,
         CASE WHEN U.OPERADORUD = '/' THEN U.CANTIDADUD * 1.0 ELSE 1.0 END AS UDDIVIDE
  FROM (SELECT I.*,
               CASE WHEN NOT (I.CANTIDADUD > 0 AND ISNULL(I.IDUNIDADBASE, '') <> '' AND ISNULL(I.IDUNIDAD, '') <> ''
                              AND I.IDUNIDAD <> I.IDUNIDADBASE) THEN ''
                    WHEN EXISTS (SELECT 1 FROM S_TA_EQUIV E WHERE E.IDARTICULO = I.IDARTICULO
                                   AND E.IDUNIDAD = I.IDUNIDADBASE AND E.IDUNIDAD_EQUIV = I.IDUNIDAD AND E.COEFICIENTE > 0)
                    THEN '/' ELSE '*' END AS OPERADORUD
        FROM V_MV_CPTEINSUMOS I) U;

-- What the vouchers that stand took of stored source lines (delivery notes, orders, budgets), a
-- row for each line that names its source: the line's own quantity, unless the line stored its
-- shares (V_MV_CPTEINSUMOS_ORIGENES: a line merged from several sources, or one that took more
-- than its source gave), when each share counts for its own source instead. A credit note that
-- cancelled an invoice and freed its sources stores what it gave back to each of them as a
-- negative share of its line, which takes off what the invoice's lines took. Read by the
-- source's key (TCO_ORIGEN, IDCOMPROBANTEORIGEN), each arm from its own index; TC and
-- IDCOMPROBANTE name the voucher that took. CANTIDAD is in the unit of the line that took
-- (IDUNIDAD), CANTIDADBASE the same in the article's base unit (VT_V_MV_CPTEINSUMOS_UD).
CREATE VIEW VT_V_MV_INSUMOS_APLICADOS AS
  SELECT I.TC_ORIGEN AS TCO_ORIGEN, I.IDCOMPROBANTEORIGEN, I.IDARTICULO, I.CANTIDAD, I.TC, I.IDCOMPROBANTE,
         I.IDUNIDAD,
         I.CANTIDAD * I.UDMULTIPLICA / I.UDDIVIDE AS CANTIDADBASE
  FROM VT_V_MV_CPTEINSUMOS_UD I INNER JOIN V_MV_CPTE C
    ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO
  WHERE I.TC_ORIGEN IS NOT NULL AND I.IDCOMPROBANTEORIGEN IS NOT NULL AND C.ANULADA = 0
    AND NOT EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS_ORIGENES P
                    WHERE P.TC = I.TC AND P.IDCOMPROBANTE = I.IDCOMPROBANTE AND P.IDCOMPLEMENTO = I.IDCOMPLEMENTO
                      AND P.SECUENCIA = I.SECUENCIA)
  UNION ALL
  SELECT P.TC_ORIGEN AS TCO_ORIGEN, P.IDCOMPROBANTEORIGEN, P.IDARTICULO, P.CANTIDAD, P.TC, P.IDCOMPROBANTE,
         L.IDUNIDAD,
         CASE WHEN L.UDDIVIDE IS NULL THEN P.CANTIDAD ELSE P.CANTIDAD * L.UDMULTIPLICA / L.UDDIVIDE END AS CANTIDADBASE
  FROM V_MV_CPTEINSUMOS_ORIGENES P INNER JOIN V_MV_CPTE C
    ON C.TC = P.TC AND C.IDCOMPROBANTE = P.IDCOMPROBANTE AND C.IDCOMPLEMENTO = P.IDCOMPLEMENTO
  LEFT JOIN VT_V_MV_CPTEINSUMOS_UD L
    ON L.TC = P.TC AND L.IDCOMPROBANTE = P.IDCOMPROBANTE AND L.IDCOMPLEMENTO = P.IDCOMPLEMENTO
   AND L.SECUENCIA = P.SECUENCIA
  WHERE C.ANULADA = 0;

-- The same summed: what stands applied of each article of each source voucher, in the units
-- the lines that took it were in (CantidadAplicada) and in the article's base unit
-- (CantidadAplicadaBase).
CREATE VIEW VT_V_MV_INSUMOS_APLICACION AS
  SELECT TCO_ORIGEN, IDCOMPROBANTEORIGEN, IDARTICULO, SUM(CANTIDAD) AS CantidadAplicada,
         SUM(CANTIDADBASE) AS CantidadAplicadaBase
  FROM VT_V_MV_INSUMOS_APLICADOS
  GROUP BY TCO_ORIGEN, IDCOMPROBANTEORIGEN, IDARTICULO;

-- The quantity of each article in each voucher.
CREATE VIEW VT_V_MV_CPTEINSUMOS_CONS2 AS
  SELECT TC, IDCOMPROBANTE, IDARTICULO, SUM(CANTIDAD) AS Cantidad
  FROM V_MV_CPTEINSUMOS
  GROUP BY TC, IDCOMPROBANTE, IDARTICULO;

-- The stock movements of the vouchers: the quantity each voucher moved of each article,
-- whichever the direction, under the voucher's own key and, for rows made from another voucher
-- (a delivery of an order), also under that source voucher's key. Consumption rows of inputs
-- ("PE") are left out: they move other articles.
CREATE VIEW VT_V_MV_Stock_Cons AS
  SELECT TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, ABS(CANTIDAD) AS CANTIDAD, NROLOTE, FECHA
  FROM V_MV_STOCK WHERE TC <> 'PE'
  UNION ALL
  SELECT TC_ORIGEN AS TC, IDCOMPROBANTE_ORIGEN AS IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, ABS(CANTIDAD) AS CANTIDAD,
    NROLOTE, FECHA
  FROM V_MV_STOCK WHERE TC <> 'PE' AND TC_ORIGEN IS NOT NULL AND IDCOMPROBANTE_ORIGEN IS NOT NULL;

-- The stock on hand by article, deposit, lot, series and position: one row for each of them, its
-- movements summed, signed, in the article's base unit (a row in another unit counts its second
-- quantity, CANTIDADUD, which is in the base unit IDUNIDADBASE). A lot that went out in part
-- holds what is left of it; a serial sold holds 0. A blank lot, series or position is none (the
-- voucher's save writes an empty position where a stock adjustment leaves it null).
CREATE VIEW STK_SERIES_Y_LOTES AS
  SELECT IDARTICULO, IDDEPOSITO AS IdDeposito, NULLIF(NROLOTE, '') AS NroLote, NULLIF(NROSERIE, '') AS NroSerie,
    NULLIF(IDPOSICION, '') AS IdPosicion,
    SUM(CASE WHEN CANTIDADUD IS NOT NULL AND IDUNIDADBASE IS NOT NULL AND ISNULL(IDUNIDAD, '') <> IDUNIDADBASE
             THEN CANTIDADUD ELSE CANTIDAD END) AS CANTIDAD
  FROM V_MV_STOCK
  GROUP BY IDARTICULO, IDDEPOSITO, NULLIF(NROLOTE, ''), NULLIF(NROSERIE, ''), NULLIF(IDPOSICION, '');

-- The voucher types and their books, as the voucher-type list reads them.
CREATE VIEW VT_TA_CPTE AS SELECT * FROM V_TA_CPTE;
