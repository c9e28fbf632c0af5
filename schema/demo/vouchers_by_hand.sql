-- What a user needs to save vouchers by hand on the demo company: the operating dates a voucher
-- date must lie in (an open window from the first stored voucher on), the defaults of a customer
-- whose card names no price class, sale motive or list, delivery notes that move stock, and the
-- accounting periods of the coming years.
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2020', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2099', '', 0);
-- The price class of a customer whose card names none (the final consumer, 2105, 2106...).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'ClaseDePrecioDefault', '1', '', 0);
-- The sale motive of a customer whose card names none (its accounting inputs: masters.sql).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'MotivoVentasDefault', '1', '', 0);
-- Delivery notes take the goods out of the deposit (an invoice made from one does not again).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'DescargaStockRemitos', 'SI', '', 0);
-- The final consumer buys at the retail list (its prices without VAT, the VAT added on the line).
UPDATE MA_CUENTAS SET IDLISTA = '   1' WHERE CODIGO = '1.3.0000';
-- The final consumer's card names what a voucher's header is not saved without: an address and a
-- locality that say there is none ("S/D", short of a buyer identified) and a DNI without a number
-- (a receiver not identified, for the tax authority).
UPDATE MA_CUENTAS SET CALLE = 'S/D', LOCALIDAD = 'S/D', DOCUMENTO_TIPO = '   3' WHERE CODIGO = '1.3.0000';
-- Accounting periods of the coming years, so that an entry made today falls in its own period.
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2027, '01/01/2027', '31/12/2027');
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2028, '01/01/2028', '31/12/2028');
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2029, '01/01/2029', '31/12/2029');
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2030, '01/01/2030', '31/12/2030');
-- The card plans' surcharge: the "Recargo" line the totals dialog adds is booked to its own
-- income account.
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TITULO) VALUES ('4.1.10', 'RECARGOS POR FINANCIACION', 'RECARGOS POR FINANCIACION', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'CtaRecargo', '4.1.10', '', 0);
