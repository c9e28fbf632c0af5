-- What the daily reposition and the load filters read of the stock of a deposit with minimums
-- and of the pending orders.

-- The articles with a minimum in a deposit (V_TA_DEPOSITO_MM): the stock on hand there (0
-- without a stock row), the plain minimum, and the article's family, brand, supplier, rubro and
-- loan flag, which the load filter's conditions name.
CREATE VIEW STK_MA_ARTICULOS_DEPOSITOS_MM AS
  SELECT M.idarticulo AS IDARTICULO, M.iddeposito AS IDDEPOSITO, A.DESCRIPCION AS Descripcion, A.IDFAMILIA,
    A.IDTIPO, A.IDRUBRO, A.CUENTAPROVEEDOR, A.ENCOMODATO, A.SUSPENDIDO, A.IDUNIDAD,
    ISNULL(S.CANTIDADUD, 0) AS STOCK, ISNULL(M.Minimo, 0) AS MINIMO
  FROM V_TA_DEPOSITO_MM M INNER JOIN V_MA_ARTICULOS A ON A.IDARTICULO = M.idarticulo
    LEFT JOIN STK_SALDOS S ON S.IDARTICULO = M.idarticulo AND S.IDDEPOSITO = M.iddeposito;

-- The same rows once per price list the article is in (IDLISTA, TIPOLISTA).
CREATE VIEW STK_MA_PRECIOS_DEPOSITOS_MM AS
  SELECT M.idarticulo AS IDARTICULO, M.iddeposito AS IDDEPOSITO, A.DESCRIPCION AS Descripcion, A.IDFAMILIA,
    A.IDTIPO, A.IDRUBRO, A.CUENTAPROVEEDOR, A.ENCOMODATO, A.SUSPENDIDO, A.IDUNIDAD,
    ISNULL(S.CANTIDADUD, 0) AS STOCK, ISNULL(M.Minimo, 0) AS MINIMO, P.IDLISTA, P.TIPOLISTA
  FROM V_TA_DEPOSITO_MM M INNER JOIN V_MA_ARTICULOS A ON A.IDARTICULO = M.idarticulo
    INNER JOIN VT_MA_PRECIOS_ARTICULOS P ON P.IDARTICULO = M.idarticulo
    LEFT JOIN STK_SALDOS S ON S.IDARTICULO = M.idarticulo AND S.IDDEPOSITO = M.iddeposito;

-- What the orders that stand still bring: per order line ("NP", neither annulled nor
-- finalised) the quantity left to invoice, in base units, by article and the line's deposit.
CREATE VIEW VT_V_MV_Insumos_NPPend_ConDep AS
  SELECT I.IDARTICULO, ISNULL(I.IDDEPOSITO, '') AS IDDEPOSITO,
    ISNULL(I.CANTIDADAFACTURARUD, ISNULL(I.CANTIDADAFACTURAR, 0)) AS PENDIENTE
  FROM V_MV_CPTEINSUMOS I INNER JOIN V_MV_CPTE C
    ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO
  WHERE I.TC = 'NP' AND C.ANULADA = 0 AND C.FINALIZADA = 0 AND ISNULL(I.CANTIDADAFACTURAR, 0) > 0;

-- The stock of each article over all its deposits, in its unit (the articles sold together list it).
CREATE VIEW VIEW_STOCK AS
  SELECT IDARTICULO, SUM(CANTIDADUD) AS STOCK FROM STK_SALDOS GROUP BY IDARTICULO;
