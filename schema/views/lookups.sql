-- The article views of the lookups: the article lookup's view, the article master with stock,
-- the stock per article and deposit (an indexed view on SQL Server, an ordinary one here) and
-- the articles with their group, type and first price.
CREATE VIEW VT_MA_ARTICULOS AS SELECT * FROM V_MA_ARTICULOS;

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

-- The directory of mail addresses of the sending window: every contact with an address, under
-- the name of its account (its own name when it has none).
CREATE VIEW vt_e_mail AS
  SELECT ISNULL(M.DESCRIPCION, C.NOMBRE_Y_APELLIDO) AS razonsocial, C.EMAIL AS email, C.NOMBRE_Y_APELLIDO AS Contacto,
         C.CARGO AS Cargo, ISNULL(C.CELULAR, C.TELEFONO) AS Telefono, C.CUENTAREL AS Cuenta
  FROM MA_CONTACTOS C LEFT JOIN MA_CUENTAS M ON M.CODIGO = C.CUENTAREL
  WHERE ISNULL(C.EMAIL, '') <> '';

-- The contacts of each account, by their links.
CREATE VIEW vt_ma_cuentas_contactos AS
  SELECT X.CUENTA AS cuenta, C.IDCONTACTO AS idcontacto, C.NOMBRE_Y_APELLIDO AS nombre_y_apellido,
         C.CELULAR AS celular, C.TELEFONO AS telefono, C.EMAIL AS email
  FROM MA_CONTACTOS_CUENTAS X INNER JOIN MA_CONTACTOS C ON C.IDCONTACTO = X.IDCONTACTO;
