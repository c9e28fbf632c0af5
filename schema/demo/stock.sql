-- Stock movements of the demo company: the stock cost entries on, stock accounts on the
-- articles and the stock reasons, an article made of two inputs, an article kept by lot with
-- stock in two lots (priced in both sales lists), and the books of the consumption vouchers
-- ("PE") and of the cost-of-goods entries ("CMV").
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'AsientosXStock', 'SI', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'MotivoStockDefault', '1', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'MotivoStockRemito', '2', '', 0);

UPDATE V_MA_ARTICULOS SET cuentacontableC = '1.1.5.01';
UPDATE V_TA_MOTIVOSTOCK SET CUENTACONTABLE = '5.1.2.01';

INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD, COSTO, PRECIO1, cuentacontableC)
  VALUES ('                       30', 'KIT DE LIMPIEZA (LAVANDINA Y 2 DETERGENTES)', '   2', '   1', '   1', 0, 4500, '1.1.5.02');
INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, CANTIDAD) VALUES ('                       30', '                        4', '   1', 1);
INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, CANTIDAD) VALUES ('                       30', '                        5', '   1', 2);
-- The article of inputs in the sales lists 1 (without VAT) and 2 (VAT included), so that a sale of
-- it, and the consumption of its inputs, can be typed by hand.
UPDATE V_MA_ARTICULOS SET TASAIVA = 21 WHERE IDARTICULO = '                       30';
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '                       30', 4500, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                       30', 4500, 'V');
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       30', '   1', 'V', 4500, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       30', '   2', 'V', 4500, '1', 0, 0, 1, 21);

INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD, COSTO, PRECIO1, USALOTE, cuentacontableC)
  VALUES ('                       31', 'ALCOHOL EN GEL 250 ML (POR LOTE)', '   2', '   1', '   1', 900, 1600, 1, '1.1.5.01');
INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, DESCRIPCION, NROLOTE, IDUNIDAD, CANTIDAD, IDMOTIVOSTOCK, COSTO, UNEGOCIO)
  VALUES ('AJP', '000100000001X', 0, 1, '02/01/2024', '   1', '                       31', 'ALCOHOL EN GEL 250 ML (POR LOTE)', 'GEL-A', '   1', 10, '   1', 900, '   1');
INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, DESCRIPCION, NROLOTE, IDUNIDAD, CANTIDAD, IDMOTIVOSTOCK, COSTO, UNEGOCIO)
  VALUES ('AJP', '000100000001X', 0, 2, '02/01/2024', '   1', '                       31', 'ALCOHOL EN GEL 250 ML (POR LOTE)', 'GEL-B', '   1', 6, '   1', 900, '   1');
-- The lot article in the sales lists 1 (without VAT) and 2 (VAT included), so that it can be
-- typed on a voucher by hand.
UPDATE V_MA_ARTICULOS SET TASAIVA = 21 WHERE IDARTICULO = '                       31';
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '                       31', 1600, 'V');
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                       31', 1936, 'V');
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       31', '   1', 'V', 900, 1600, 1520, '1', 0, 0, 0, 21);
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                       31', '   2', 'V', 900, 1936, 1839.2, '1', 0, 0, 1, 21);

INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, ES, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO)
  SELECT 'AJP', 1, 'AJUSTE POSITIVO DE STOCK', 'Stock', 'X', 'E', '0001', 1, 99999999, 2 WHERE NOT EXISTS (SELECT 1 FROM V_TA_CPTE WHERE CODIGO = 'AJP');
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, ES, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO)
  SELECT 'PE', 1, 'CONSUMO DE INSUMOS', 'Stock', 'X', 'S', '0001', 1, 99999999, 1 WHERE NOT EXISTS (SELECT 1 FROM V_TA_CPTE WHERE CODIGO = 'PE');
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO)
  SELECT 'CMV', 1, 'COSTO DE MERCADERIA VENDIDA', 'Contabilidad', 'X', '0001', 1, 99999999, 1 WHERE NOT EXISTS (SELECT 1 FROM V_TA_CPTE WHERE CODIGO = 'CMV');

-- Minimum and maximum stock per deposit: article 1 below its minimum in deposit 1 (120 on
-- hand), article 2 with a summer season of its own values.
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, Maximo_DDMM)
  VALUES ('                        1', '   1', 150, 500, NULL, NULL, NULL, NULL);
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, Maximo_DDMM)
  VALUES ('                        2', '   1', 10, 100, '01/06', '31/08', 40, 200);
