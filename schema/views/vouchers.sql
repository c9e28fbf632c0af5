-- What the stored-voucher loader reads of the voucher lines and the stock movements.

-- The quantities of stored source lines (delivery notes, orders...) already applied to other
-- vouchers that stand: by source type, source voucher and article.
CREATE VIEW VT_V_MV_INSUMOS_APLICACION AS
  SELECT I.TC_ORIGEN AS TCO_ORIGEN, I.IDCOMPROBANTEORIGEN, I.IDARTICULO, SUM(I.CANTIDAD) AS CantidadAplicada
  FROM V_MV_CPTEINSUMOS I INNER JOIN V_MV_CPTE C
    ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO
  WHERE I.TC_ORIGEN IS NOT NULL AND C.ANULADA = 0
  GROUP BY I.TC_ORIGEN, I.IDCOMPROBANTEORIGEN, I.IDARTICULO;

-- The quantity of each article in each voucher.
CREATE VIEW VT_V_MV_CPTEINSUMOS_CONS2 AS
  SELECT TC, IDCOMPROBANTE, IDARTICULO, SUM(CANTIDAD) AS Cantidad
  FROM V_MV_CPTEINSUMOS
  GROUP BY TC, IDCOMPROBANTE, IDARTICULO;

-- The stock movements of the vouchers.
CREATE VIEW VT_V_MV_Stock_Cons AS
  SELECT TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, CANTIDAD, NROLOTE, FECHA FROM V_MV_STOCK;

-- The voucher types and their books, as the voucher-type list reads them.
CREATE VIEW VT_TA_CPTE AS SELECT * FROM V_TA_CPTE;
