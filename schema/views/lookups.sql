-- The article views of the lookups: the article lookup's view, the article master with stock,
-- the stock per article and deposit (an indexed view on SQL Server, an ordinary one here) and
-- the articles with their group, type and first price.
CREATE VIEW VT_MA_ARTICULOS AS SELECT * FROM V_MA_ARTICULOS;

CREATE VIEW Stk_Stock_UDKG AS
  SELECT IDARTICULO AS IDArticulo, IDDEPOSITO AS IdDeposito, SUM(CANTIDADUD) AS CantidadUD, SUM(CANTIDADKG) AS CantidadKG
  FROM STK_SALDOS GROUP BY IDARTICULO, IDDEPOSITO;

CREATE VIEW STK_MA_ARTICULOS AS SELECT * FROM V_MA_ARTICULOS;

CREATE VIEW VT_RubroTipoArtDesc AS
  SELECT A.IDARTICULO AS IdArticulo, R.DESCRIPCION AS DescrRubro, T.DESCRIPCION AS DescrTipo, A.PRECIO1 AS Precio1
  FROM V_MA_ARTICULOS A LEFT JOIN V_TA_RUBROS R ON A.IDRUBRO = R.IDRUBRO LEFT JOIN V_TA_TIPOARTICULO T ON A.IDTIPO = T.IDTIPO;
