-- The stock units of the demo company: the cubic metre M3 beside the bundle BL (the bundle of
-- carga_copia.sql) and the kilogram KG, each the configured unit of its kind: every saved line
-- also records its quantity in bundles through its article's equivalences.
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'UNIDADDEMEDIDA_BL', 'BL', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'UNIDADDEMEDIDA_M3', 'M3', '', 0);
INSERT INTO V_TA_UNIDAD (IDUNIDAD, DESCRIPCION) VALUES ('M3', 'METRO CUBICO');
-- The origin of the imported lots.
INSERT INTO V_TA_ORIGEN (IDORIGEN, DESCRIPCION) VALUES ('3301', 'ITALIA');
-- Article 3301, imported and kept by lot (its credit-note lines ask the lot's customs dispatch):
-- boxes of tiles counted by the box (unit 1), 20 boxes to a bundle and to a cubic metre, 25
-- kilograms a box.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD, TASAIVA, USALOTE, PROCEDENCIA)
  VALUES ('                     3301', 'PORCELANATO IMPORTADO 60X60 (CAJA)', '   1', '   1', '   1', 21, 1, 'IMPORTADO');
INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('                     3301', 'BL', '   1', 20);
INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('                     3301', 'M3', '   1', 20);
INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('                     3301', '   1', 'KG', 25);
INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('                     3301', '   1', 40, 1000);
-- Article 3302, perishable and kept by lot: its lots carry an expiry date instead of a dispatch.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD, TASAIVA, USALOTE, PERECEDERO)
  VALUES ('                     3302', 'QUESO CREMOSO HORMA', '   1', '   1', '   1', 21, 1, 1);
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '                     3301', 9000, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                     3301', 10890, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '                     3302', 7000, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                     3302', 8470, 'V');
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                     3301', '   1', 'V', 6000, 9000, 8550, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                     3301', '   2', 'V', 6000, 10890, 10345.5, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                     3302', '   1', 'V', 4500, 7000, 6650, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                     3302', '   2', 'V', 4500, 8470, 8046.5, '1', 0, 0, 1, 21);
