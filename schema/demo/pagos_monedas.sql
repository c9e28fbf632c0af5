-- A payment medium in a foreign currency: cash in dollars (its account's currency 2, DOLARES of
-- TA_MONEDAS, whose rate ta_Cotizacion gives). A payment row of it asks the quantity of dollars
-- and the rate, and takes quantity times rate as its amount. The provinces of the perceptions
-- dialog are the demo's TA_ESTADOS.
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO, MONEDA) VALUES ('1.1.3.01', 'CAJA DOLARES', 'CAJA DOLARES', 'US', '', 'EF', '2');
