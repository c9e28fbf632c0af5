-- Bulk loads of the demo company: the families' base markups, the list rows with the article's
-- family, brand, rubro and loan flag, deposit 1 with minimums on hand for the daily reposition
-- (articles 1, 4, 21 and 23 below theirs, 5 above), the day's sales of 15/01/2024, and two
-- order-taking forms (the first with a line of a local supplier's article).
UPDATE V_TA_FAMILIAS SET MKBASE = 35 WHERE IDFAMILIA = '10';
UPDATE V_TA_FAMILIAS SET MKBASE = 25 WHERE IDFAMILIA = '20';

UPDATE VT_MA_PRECIOS_ARTICULOS SET
  IDFAMILIA = (SELECT A.IDFAMILIA FROM V_MA_ARTICULOS A WHERE A.IDARTICULO = VT_MA_PRECIOS_ARTICULOS.IDARTICULO),
  IDTIPO = (SELECT A.IDTIPO FROM V_MA_ARTICULOS A WHERE A.IDARTICULO = VT_MA_PRECIOS_ARTICULOS.IDARTICULO),
  RUBRO = (SELECT A.IDRUBRO FROM V_MA_ARTICULOS A WHERE A.IDARTICULO = VT_MA_PRECIOS_ARTICULOS.IDARTICULO),
  ENCOMODATO = (SELECT A.ENCOMODATO FROM V_MA_ARTICULOS A WHERE A.IDARTICULO = VT_MA_PRECIOS_ARTICULOS.IDARTICULO);

INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES ('                        4', '   1', 100, 300);
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES ('                        5', '   1', 40, 200);
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES ('                       21', '   1', 30, 120);
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES ('                       23', '   1', 10, 60);

INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES ('15/01/2024', '   1', '                        4', -5);
INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES ('15/01/2024', '   1', '                       21', -6);
INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES ('15/01/2024', '   1', '                        1', -2);

-- The hardware wholesaler is a local supplier: its articles are bought where they are sold.
INSERT INTO MA_CUENTASADIC (CODIGO, ProveedorLocal) VALUES ('2.1.0001', 'SI');

INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, FechaCarga, DepositoLocal, DepositoCD, Observaciones, TituloPrimerFiltro, PrimerFiltro, IdLista, IdArticulo, Cantidad)
  VALUES (1, '10/01/2024', '   1', '   1', 'PEDIDO SEMANAL LIMPIEZA', 'Familia', '20', '   1', '                        4', 12);
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, FechaCarga, DepositoLocal, DepositoCD, Observaciones, TituloPrimerFiltro, PrimerFiltro, IdLista, IdArticulo, Cantidad)
  VALUES (1, '10/01/2024', '   1', '   1', 'PEDIDO SEMANAL LIMPIEZA', 'Familia', '20', '   1', '                        5', 6);
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, FechaCarga, DepositoLocal, DepositoCD, Observaciones, TituloPrimerFiltro, PrimerFiltro, IdLista, IdArticulo, Cantidad)
  VALUES (1, '10/01/2024', '   1', '   1', 'PEDIDO SEMANAL LIMPIEZA', 'Familia', '20', '   1', '                       10', 100);
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, FechaCarga, DepositoLocal, DepositoCD, Observaciones, TituloPrimerFiltro, PrimerFiltro, IdLista, IdArticulo, Cantidad)
  VALUES (2, '12/01/2024', '   1', '   1', 'REPOSICION LIBRERIA', 'Rubro', '   1', '   2', '                        1', 3);
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, FechaCarga, DepositoLocal, DepositoCD, Observaciones, TituloPrimerFiltro, PrimerFiltro, IdLista, IdArticulo, Cantidad)
  VALUES (2, '12/01/2024', '   1', '   1', 'REPOSICION LIBRERIA', 'Rubro', '   1', '   2', '                        2', 0);
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, FechaCarga, DepositoLocal, DepositoCD, Observaciones, TituloPrimerFiltro, PrimerFiltro, IdLista, IdArticulo, Cantidad)
  VALUES (2, '12/01/2024', '   1', '   1', 'REPOSICION LIBRERIA', 'Rubro', '   1', '   2', '                        7', 2);
