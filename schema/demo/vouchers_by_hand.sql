-- What a user needs to save vouchers by hand on the demo company: the operating dates a voucher
-- date must lie in (an open window from the first stored voucher on), the defaults of a customer
-- whose card names no price class, sale motive, sale condition or list, delivery notes that move stock, and the
-- accounting periods of the coming years.
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2020', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2099', '', 0);
-- The price class of a customer whose card names none (the final consumer, 2105, 2106...).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'ClaseDePrecioDefault', '1', '', 0);
-- The sale motive of a customer whose card names none (its accounting inputs: masters.sql).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'MotivoVentasDefault', '1', '', 0);
-- The sale condition of a customer whose card names none (the final consumer, and so an
-- occasional customer billed under it): cash.
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'CondicionVentaDefault', '1', '', 0);
-- Delivery notes take the goods out of the deposit (an invoice made from one does not again).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'DescargaStockRemitos', 'SI', '', 0);
-- The final consumer buys at the retail list (its prices without VAT, the VAT added on the line).
UPDATE MA_CUENTAS SET IDLISTA = '   1' WHERE CODIGO = '1.3.0000';
-- So do the other final consumers' cards and the registered shops' that name no list (as 2101
-- and 2104 do), so that a sale to them is priced as it is typed.
UPDATE MA_CUENTAS SET IDLISTA = '   1' WHERE CODIGO IN ('1001', '1002', '1003', '1004', '1005', '1011', '1.3.0001');
-- The final consumer's card names what a voucher's header is not saved without: an address and a
-- locality that say there is none ("S/D", short of a buyer identified) and a DNI without a number
-- (a receiver not identified, for the tax authority).
UPDATE MA_CUENTAS SET CALLE = 'S/D', LOCALIDAD = 'S/D', DOCUMENTO_TIPO = '   3' WHERE CODIGO = '1.3.0000';
-- The other customers' cards with the street, the town and the kind of document a clerk types
-- when opening a card, which every voucher's header carries (a header without them is not saved):
-- a CUIT (type 1) where the card has one, else a DNI (type 3) not yet given.
UPDATE MA_CUENTAS SET CALLE = 'AV. CORRIENTES', NUMERO = '1234', LOCALIDAD = 'CABA' WHERE CODIGO = '1001';
UPDATE MA_CUENTAS SET CALLE = 'AV. SAN MARTIN', NUMERO = '2450', LOCALIDAD = 'CASEROS' WHERE CODIGO = '1002';
UPDATE MA_CUENTAS SET CALLE = 'CORDOBA', NUMERO = '1580', LOCALIDAD = 'ROSARIO' WHERE CODIGO = '1003';
UPDATE MA_CUENTAS SET CALLE = 'OHIGGINS', NUMERO = '2100', LOCALIDAD = 'CABA' WHERE CODIGO = '1004';
UPDATE MA_CUENTAS SET CALLE = 'CANDELARIA', NUMERO = '45', LOCALIDAD = 'SAN ISIDRO' WHERE CODIGO = '1005';
UPDATE MA_CUENTAS SET CALLE = 'MITRE', NUMERO = '870', LOCALIDAD = 'QUILMES' WHERE CODIGO = '1011';
UPDATE MA_CUENTAS SET CALLE = 'ITALIA', NUMERO = '15', LOCALIDAD = 'LANUS' WHERE CODIGO = '1013';
UPDATE MA_CUENTAS SET CALLE = 'AV. COLON', NUMERO = '3300', LOCALIDAD = 'MAR DEL PLATA' WHERE CODIGO = '1.3.0001';
UPDATE MA_CUENTASSUC SET CALLE = 'OROÑO', NUMERO = '950', LOCALIDAD = 'ROSARIO' WHERE CODIGO = '1.3.0001' AND SUCURSAL = 1;
UPDATE MA_CUENTAS SET CALLE = 'LAVALLE', NUMERO = '512', LOCALIDAD = 'LA PLATA' WHERE CODIGO = '1.3.0002';
UPDATE MA_CUENTAS SET CALLE = 'RUTA 8 KM', NUMERO = '62', LOCALIDAD = 'PILAR' WHERE CODIGO = '1.3.0003';
UPDATE MA_CUENTAS SET CALLE = 'SARMIENTO', NUMERO = '777', LOCALIDAD = 'MORON' WHERE CODIGO = '1.3.0004';
UPDATE MA_CUENTAS SET CALLE = 'BELGRANO', NUMERO = '88', LOCALIDAD = 'TIGRE' WHERE CODIGO = '1.3.0005';
UPDATE MA_CUENTAS SET CALLE = 'FLORIDA', NUMERO = '100', LOCALIDAD = 'CABA' WHERE CODIGO = '1.3.0007';
UPDATE MA_CUENTAS SET DOCUMENTO_TIPO = '   1' WHERE CODIGO IN ('1011', '1013', '1.3.0001', '1.3.0002', '1.3.0003', '1.3.0004', '1.3.0005');
UPDATE MA_CUENTAS SET DOCUMENTO_TIPO = '   3' WHERE CODIGO IN ('1001', '1002', '1003', '1.3.0007');
-- Their CUITs with the check digit the tax authority gives, and the VAT condition of the cards
-- that had none: a final consumer's, or a registered one's where the card has a company's CUIT.
UPDATE MA_CUENTAS SET NUMERO_DOCUMENTO = '30712345671' WHERE CODIGO = '1011';
UPDATE MA_CUENTAS SET NUMERO_DOCUMENTO = '20234567897' WHERE CODIGO = '1013';
UPDATE MA_CUENTAS SET NUMERO_DOCUMENTO = '20123456786' WHERE CODIGO = '1.3.0002';
UPDATE MA_CUENTAS SET NUMERO_DOCUMENTO = '30-68765431-1' WHERE CODIGO = '1.3.0003';
UPDATE MA_CUENTAS SET NUMERO_DOCUMENTO = '30-55555555-1' WHERE CODIGO = '1.3.0004';
UPDATE MA_CUENTAS SET IVA = '3' WHERE CODIGO IN ('1001', '1002', '1003');
UPDATE MA_CUENTAS SET IVA = '1' WHERE CODIGO IN ('1011', '1013');
-- Accounting periods of the coming years, so that an entry made today falls in its own period.
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2027, '01/01/2027', '31/12/2027');
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2028, '01/01/2028', '31/12/2028');
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2029, '01/01/2029', '31/12/2029');
INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2030, '01/01/2030', '31/12/2030');
-- The card plans' surcharge: the "Recargo" line the totals dialog adds is booked to its own
-- income account.
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TITULO) VALUES ('4.1.10', 'RECARGOS POR FINANCIACION', 'RECARGOS POR FINANCIACION', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'CtaRecargo', '4.1.10', '', 0);
