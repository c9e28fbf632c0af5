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
-- Article 52, the same box of 12 without the equivalence prompt: changing its line's unit to the
-- box by hand re-expresses quantity, price and cost (article 50 asks for the quantity in units
-- and proposes whole boxes instead).
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD, TASAIVA, PIDEEQUIVALENCIA)
  VALUES ('                       52', 'ALFAJOR SIMPLE (CAJA X 12)', '   1', '   1', '   1', 21, 0);
INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('                       52', 'CJ', '   1', 12);
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '                       52', 400, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                       52', 484, 'V');
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       52', '   1', 'V', 250, 400, 380, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       52', '   2', 'V', 250, 484, 459.8, '1', 0, 0, 1, 21);
INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('                       52', '   1', 240, 0);
-- Orders take an article in its transport unit (UD_TTE): the colour cartridge (2), the bleach (4)
-- and the box-of-12 article 52 travel by the unit, so that an order of them can be typed by hand.
UPDATE V_MA_ARTICULOS SET UD_TTE = '   1'
  WHERE IDARTICULO IN ('                        2', '                        4', '                       52');

-- Article 1 is also traded by the bundle of 10 (its DUN code reads in bundles, and orders take
-- their lines in the article's transport unit, UD_TTE 'BU'): the bundle's equivalence to the unit.
INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('                        1', 'BU', '   1', 10);
