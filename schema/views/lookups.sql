-- The article views of the lookups: the article lookup's view, the article master with stock,
-- the stock per article and deposit (an indexed view on SQL Server, an ordinary one here) and
-- the articles with their group, type and first price.
-- The article lookup's view carries the description of the article's brand (its article type)
-- and its supplier's name, as the article information panel shows them.
CREATE VIEW VT_MA_ARTICULOS AS
  SELECT A.*, T.DESCRIPCION AS DESCMARCA, P.RAZON_SOCIAL AS DESCPROVEEDOR
  FROM V_MA_ARTICULOS A LEFT JOIN V_TA_TIPOARTICULO T ON T.IDTIPO = A.IDTIPO
  LEFT JOIN MA_CUENTAS P ON P.CODIGO = A.CUENTAPROVEEDOR;

CREATE VIEW Stk_Stock_UDKG AS
  SELECT IDARTICULO AS IDArticulo, IDDEPOSITO AS IdDeposito, SUM(CANTIDADUD) AS CantidadUD, SUM(CANTIDADKG) AS CantidadKG
  FROM STK_SALDOS GROUP BY IDARTICULO, IDDEPOSITO;

-- The article master with its stock: one row per article and deposit it has stock rows in
-- (Deposito, STOCK in base units), and one row with an empty Deposito and 0 for an article
-- without any.
CREATE VIEW STK_MA_ARTICULOS AS
  SELECT A.*, ISNULL(S.IDDEPOSITO, '') AS Deposito, ISNULL(S.CANTIDADUD, 0) AS STOCK
  FROM V_MA_ARTICULOS A LEFT JOIN STK_SALDOS S ON S.IDARTICULO = A.IDARTICULO;

CREATE VIEW VT_RubroTipoArtDesc AS
  SELECT A.IDARTICULO AS IdArticulo, R.DESCRIPCION AS DescrRubro, T.DESCRIPCION AS DescrTipo, A.PRECIO1 AS Precio1
  FROM V_MA_ARTICULOS A LEFT JOIN V_TA_RUBROS R ON A.IDRUBRO = R.IDRUBRO LEFT JOIN V_TA_TIPOARTICULO T ON A.IDTIPO = T.IDTIPO;
