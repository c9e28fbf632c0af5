-- The quick article creation by barcode: an unknown code typed in a voucher line opens the
-- article window ("ArticulosPermitealtaAutomatica"), new articles get their price row in list 1.
-- The product service, the master base and the barcode-image server have no address here
-- (their settings WS_PRODUCTINFO_URL, WS_PRODUCTINFO_API_KEY, WSArticulos,
-- URL_IMAGENES_CODIGOBARRA stay empty).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'Gour_ListaPR', '1', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'ArticulosPermitealtaAutomatica', 'SI', '', 0);
