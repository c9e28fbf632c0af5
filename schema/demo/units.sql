-- The box-of-12 article (50) and the bundle article (51, counted in bundles, sold by the kilo)
-- in the sales lists 1 and 2 like the other demo articles, so that both can be typed on a voucher
-- by hand. (Runs after masters.sql, which inserts their price rows.)
UPDATE V_MA_PRECIOS SET TIPOLISTA = 'V'
  WHERE IDLISTA IN ('   1', '   2') AND IDARTICULO IN ('                       50', '                       51');
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       51', '   1', 'V', 180, 300, 285, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       51', '   2', 'V', 180, 363, 344.85, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       50', '   1', 'V', 300, 500, 475, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       50', '   2', 'V', 300, 605, 574.75, '1', 0, 0, 1, 21);
-- The demo tasks are offered in sales (the task lookup lists the tasks enabled for sales).
UPDATE V_TA_TAREAS SET HABILITARPARA = 'V';
