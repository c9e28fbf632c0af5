-- A brand of the demo company (an article type) with two articles that carry the supplier's own
-- codes (in the code form of the article codes), for the brand and supplier-code panel: brand
-- "MOLINOS DEL SUR", codes MS-01 and MS-02.
INSERT INTO V_TA_TIPOARTICULO (IDTIPO, DESCRIPCION) VALUES ('   5', 'MOLINOS DEL SUR');
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD, CODIGOARTPROVEEDOR, CODIGOBARRA, PRESENTACION)
  VALUES ('                       60', 'HARINA LEUDANTE 1 KG', '   1', '   5', '   1', 'MS-01', '7790060000019', 'PAQUETE 1 KG');
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD, CODIGOARTPROVEEDOR, PRESENTACION)
  VALUES ('                       61', 'SEMOLA FINA 500 G', '   1', '   5', '   1', 'MS-02', 'PAQUETE 500 G');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '                       60', 1200, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                       60', 1452, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '                       61', 800, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                       61', 968, 'V');
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       60', '   1', 'V', 700, 1200, 1150, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       60', '   2', 'V', 700, 1452, 1391.5, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       61', '   1', 'V', 450, 800, 760, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       61', '   2', 'V', 450, 968, 926.2, '1', 0, 0, 1, 21);
INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('                       60', '   1', 30, 30);
