-- A saved selection of the article lookup, as its "Guardar" writes it: 3970 "FERRETERIA DE OBRA"
-- with two and a half boxes of wood screws, one hammer and three bags of wall plugs. Typing its
-- name into the lookup's "Nombre borrador" box brings the rows back.
INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo,nombre,DETALLE,TCDefault,DepositoOrigen,DepositoDestino,IdMotivoStock,AnclarAlMenu) VALUES (3970,'FERRETERIA DE OBRA','Pedido tipo de una obra chica','@@@@','','','','0');
INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo,IdArticulo,Cantidad,IdUnidad) VALUES (3970,'                     3501',2.5,'   1');
INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo,IdArticulo,Cantidad,IdUnidad) VALUES (3970,'                     3504',1,'   1');
INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo,IdArticulo,Cantidad,IdUnidad) VALUES (3970,'                     3503',3,'   1');
