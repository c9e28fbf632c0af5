-- Prices, perceptions and tasks of the demo company: two articles in two sales lists (one
-- without VAT at 21 %, one with VAT included at 10.5 %), an offer period and quantity offers on
-- the first list, an IVA and a gross-income perception, and two tasks sold by the hour (the
-- first one's price may be changed on the voucher, the second is exempt).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'PIVA', '21', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'PIVARec', '10.5', '', 0);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, precio9, precio10, IdMoneda, Exento, Impuestos, ConIva, TasaIVA, cantidadof2, cantidadof3)
  VALUES ('                        1', '   1', 'V', 60, 100, 95, 540, 1000, '1', 0, 0, 0, 21, 6, 12);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        2', '   1', 'V', 120, 200, 190, '1', 0, 0, 0, 10.5);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        1', '   2', 'V', 60, 121, 115, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        2', '   2', 'V', 120, 221, 210, '1', 0, 0, 1, 10.5);
INSERT INTO V_Ta_Percepcion (IdPercepcion, Descripcion, Percepcion, MinimoNoImponible, CIVA_Excluir3) VALUES ('   1', 'PERCEPCION IVA', 3, 0, '0');
INSERT INTO V_Ta_Percepcion (IdPercepcion, Descripcion, Percepcion, MinimoNoImponible, CIVA_Excluir3) VALUES ('   2', 'PERCEPCION IIBB', 3, 500, '0');
-- Two tasks priced by the hour alike in the price classes 1 to 3 (the value a voucher line takes
-- is the one of the header's class), the second exempt of VAT.
INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento, MODIFICAVALOR, PRECIO, ValorHora, ValorHora2, ValorHora3, TasaIVA)
  VALUES ('   1', 'SERVICIO TECNICO (HORA)', 0, 1, 15000, 15000, 15000, 15000, 21);
INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento, MODIFICAVALOR, PRECIO, ValorHora, ValorHora2, ValorHora3, TasaIVA)
  VALUES ('   2', 'CAPACITACION (HORA, EXENTA)', 1, 0, 8000, 8000, 8000, 8000, 0);

-- Articles 3 to 10 in both sales lists too (list 1 without VAT, list 2 with VAT included), so
-- that ten articles can be sold from either list.
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        3', '   1', 'V', 1800, 3000, 2850, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        3', '   2', 'V', 1800, 3630, 3448.5, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        4', '   1', 'V', 2400, 4000, 3800, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        4', '   2', 'V', 2400, 4840, 4598, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        5', '   1', 'V', 3000, 5000, 4750, '1', 0, 0, 0, 10.5);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        5', '   2', 'V', 3000, 5525, 5248.75, '1', 0, 0, 1, 10.5);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        6', '   1', 'V', 3600, 6000, 5700, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        6', '   2', 'V', 3600, 7260, 6897, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        7', '   1', 'V', 4200, 7000, 6650, '1', 0, 0, 0, 10.5);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        7', '   2', 'V', 4200, 7735, 7348.25, '1', 0, 0, 1, 10.5);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        8', '   1', 'V', 4800, 8000, 7600, '1', 0, 0, 0, 10.5);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        8', '   2', 'V', 4800, 8840, 8398, '1', 0, 0, 1, 10.5);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        9', '   1', 'V', 5400, 9000, 8550, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        9', '   2', 'V', 5400, 10890, 10345.5, '1', 0, 0, 1, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       10', '   1', 'V', 6000, 10000, 9500, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       10', '   2', 'V', 6000, 12100, 11495, '1', 0, 0, 1, 21);

-- A task priced by the hour per price class (class 0 its cost), booked to its own account,
-- with notes and an estimate of an hour and a half for new lines.
INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento, MODIFICAVALOR, PRECIO, ValorHora, ValorHora2, ValorHora3, Costo,
                         CuentaContable, TasaIVA, descripcionadicional, HorasEstimadas, pidedatosadic)
  VALUES ('   3', 'INSTALACION (HORA)', 0, 1, 10000, 10000, 9000, 8000, 6000, '4.1.01', 21, 'INCLUYE TRASLADO', 90, 0);

-- The articles' descriptions and suppliers beside their prices (the price list's detail window).
UPDATE VT_MA_PRECIOS_ARTICULOS SET DESCRIPCIONARTICULO = (SELECT a.DESCRIPCION FROM V_MA_ARTICULOS a WHERE a.IDARTICULO = VT_MA_PRECIOS_ARTICULOS.IDARTICULO),
  CUENTAPROVEEDOR = (SELECT a.CUENTAPROVEEDOR FROM V_MA_ARTICULOS a WHERE a.IDARTICULO = VT_MA_PRECIOS_ARTICULOS.IDARTICULO);
