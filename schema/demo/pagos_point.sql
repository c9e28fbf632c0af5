-- The card terminal of the demo company: the medium MP charged on a Mercado Pago Point reader,
-- and the two readers of cash box 1 (the operator chooses one when the charge starts). The
-- merchant's access token ("Point_Token") is the installation's own: none is shipped, so until
-- it is set the medium works as a card that asks no data.
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO, NOPIDEDATOSTARJETA) VALUES ('1.1.91', 'MERCADO PAGO POINT', 'MERCADO PAGO POINT', 'MP', '', 'TJ', 1);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('Mercado_Pago', 'Point_Medios_Pago', 'MP', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('Mercado_Pago', 'Point_Lectores_Caja_1', 'PAX_A910__SMARTPOS1495357742,NEWLAND_N950__N950NCB801293324', '', 0);
