-- The tax authority's services of the demo company: tools/qx_arca_local on 127.0.0.1, port 44380,
-- in the test environment ("homo" in the authentication address; the access ticket is kept as
-- <CUIT>_HOMO.xml). The issuer is the company's CUIT (company.sql). The certificate, its private
-- key and the certificate authority are files of the workstation, which scripts/run makes in the
-- data folder and names in RUTA_CRT, RUTA_ARCHIVOPRIVADA and rutaCertificadoAutCertificanteFE
-- (qx_arca_local --prepara); until then the status label reads "ARCA sin configurar".
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'WSAA_URL', 'https://127.0.0.1:44380/wsaahomo/ws/services/LoginCms', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'WSFE_URL', 'https://127.0.0.1:44380/wswhomo/wsfev1/service.asmx', '', 0);
-- Export vouchers go to the same local service (its export operations).
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'WSFEX_URL', 'https://127.0.0.1:44380/wsfexv1/service.asmx', '', 0);
