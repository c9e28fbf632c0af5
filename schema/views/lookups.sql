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

-- The article lookup's search view: each article with its rubro, marca (tipo), family and
-- supplier and their descriptions, its prices by class, its cost and its suspensions.
CREATE VIEW VT_RubroTipoArtDesc AS
  SELECT A.IDARTICULO AS IdArticulo, A.DESCRIPCION AS Descripcion, A.PRESENTACION AS Presentacion,
    A.IDRUBRO AS IdRubro, R.DESCRIPCION AS DescrRubro, R.DESCRIPCION AS DescrRubros,
    A.IDTIPO AS IdTipo, T.DESCRIPCION AS DescrTipo, A.IDFAMILIA AS IdFamilia, F.DESCRIPCION AS DescrFamilia,
    A.CUENTAPROVEEDOR AS CuentaProveedor, A.CUENTAPROVEEDOR AS Proveedor, P.RAZON_SOCIAL AS NombreProveedor,
    A.CODIGOARTPROVEEDOR AS CodigoArtProveedor, A.CODIGOBARRA AS codigobarra, A.RUTAIMAGEN AS RutaImagen,
    A.COSTO AS Costo, A.PRECIO1 AS Precio1, A.PRECIO2 AS Precio2, A.PRECIO3 AS Precio3, A.PRECIO4 AS Precio4,
    A.PRECIO5 AS Precio5, A.PRECIO6 AS Precio6, A.PRECIO7 AS Precio7, A.PRECIO8 AS Precio8,
    A.FHULTIMOCOSTO AS fhultimocosto, A.SUSPENDIDO AS suspendido, ISNULL(A.SUSPENDIDOV, 0) AS suspendidov,
    ISNULL(A.SUSPENDIDOC, 0) AS suspendidoc
  FROM V_MA_ARTICULOS A LEFT JOIN V_TA_RUBROS R ON A.IDRUBRO = R.IDRUBRO LEFT JOIN V_TA_TIPOARTICULO T ON A.IDTIPO = T.IDTIPO
    LEFT JOIN V_TA_FAMILIAS F ON A.IDFAMILIA = F.IDFAMILIA LEFT JOIN MA_CUENTAS P ON P.CODIGO = A.CUENTAPROVEEDOR;

-- The rubros and marcas (tipos) that articles use, for the article lookup's rubro tree.
CREATE VIEW VT_RubroTipoDescripciones AS
  SELECT DISTINCT A.IDRUBRO AS idRubro, A.IDTIPO AS idTipo, R.DESCRIPCION AS DescrRubros, T.DESCRIPCION AS DescrTipo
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
