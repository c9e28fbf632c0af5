-- Returns to a supplier: supplier 3801 PROVEEDORA DEVOLUCIONES S.A. (purchase list 3, buying on
-- account: the debit notes of its returns are charged to its account), whose returned goods the
-- program started in the supplier-return mode ("DevolucionProveedores") records as a pending
-- credit note "NCPE" of book 3801 (point of sale 3801, letter X, register type 3801) with its
-- entry: the supplier on the debit side, the goods difference 5.1.3801 ("CuentaDifMercaderia")
-- and the purchase VAT 1.1.4.01 ("CUENTADIFMERCADERIAIVA", carga_completa.sql) on the credit side.
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, DOCUMENTO_TIPO, IDVENDEDOR, IVA, CALLE, NUMERO,
  LOCALIDAD, IDMOTIVOVTA, IDMOTIVOCPRA, CLASE, IDCOND_CPRA_VTA)
  VALUES ('3801', 'PROVEEDORA DEVOLUCIONES S.A.', 'PROVEEDORA DEVOLUCIONES S.A.', 'PR', '30715538012', '   1', '   1', '1', 'SAN MARTIN',
  '3801', 'CORDOBA', '   1', '   1', '1', '   2');
UPDATE MA_CUENTAS SET IDLISTA = '   3' WHERE CODIGO = '3801';
-- What the demo's article 1 costs on the purchase list, the price of its return.
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, IdMoneda, Exento, Impuestos, ConIva, TasaIVA)
  VALUES ('                        1', '   3', 'C', 500, 500, 500, '1', 0, 0, 0, 21);
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TITULO) VALUES ('5.1.3801', 'DIFERENCIAS DE MERCADERIA', 'DIFERENCIAS DE MERCADERIA', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'CuentaDifMercaderia', '5.1.3801', '', 0);

INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO)
  VALUES ('NCPE', 3801, 'NOTA DE CREDITO PENDIENTE', 'Compras', 'X', '3801', 1, 99999999, 3801);
INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('3801', 'SUBDIARIO DE DEVOLUCIONES');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCPE', '3801');
