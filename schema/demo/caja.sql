-- The cash register on the demo company: cash box 3341 "CAJA 3341", the cash
-- expense account 5.3341 (the withdrawals' counter account, "GOUR_CUENTAEGRESO" and
-- "TPV_CUENTAEGRESO"), the cash account 1.1.01 booked by box (CAJAYBANCO), the movement book
-- "EGR" (point of sale 3341, letter X) of the withdrawals ("TPV_TCEGRESO", "EQU_CYB_CreditoCaja"),
-- and the closed day 10/06/2026 of box 3341: its close row 3341 with the totals and the count
-- lines, and the day row closed by the cashier CAJERA3341. (A user under blind close has
-- TA_USUARIOS.cierreciego "SI", set by the users' administration: her X and Z closes close the
-- box and the day and show no balances.)
-- The cashier CAJERA3341 of box 3341, under blind close (her password is set by the schema tool
-- as the other demo users').
INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Password, Administrador, ESGRUPO, GRUPO, ADMINCENTRAL,
                         UNEGOCIO, IDDEPOSITO, IDCAJA, verproforma, CLASEPUSA, cierreciego)
  VALUES ('CAJERA3341', 'KV000PR', NULL, 0, 0, '', 0, '   1', '   1', '3341', 0, '', 'SI');
INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('CAJERA3341', 'VTA001');
INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION, UNIDADNEGOCIO) VALUES ('3341', 'CAJA 3341', '   1');
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, CAJAYBANCO)
  VALUES ('5.3341', 'GASTOS DE CAJA', 'GASTOS DE CAJA', '3341', '', 1);
UPDATE MA_CUENTAS SET CAJAYBANCO = 1 WHERE CODIGO = '1.1.01';
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'GOUR_CUENTAEGRESO', '5.3341', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'TPV_CUENTAEGRESO', '5.3341', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'TPV_TCEGRESO', 'EGR', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'EQU_CYB_CreditoCaja', 'EGR', '', 0);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, ES, Modificanumeracion, EXTERNO,
    X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO)
  VALUES ('EGR', 1, 'EGRESO DE CAJA', 'CYB', 'X', 'S', 'NO', 'NO', '3341', 1, 99999999, 3341);
INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, Usuario, Unegocio, IdCaja, FechaApertura, FECHACIERRE, TotalVenta,
                             TotalProforma, TotalCob, TotalCobP, TotalOtrosIngresos, TotalGastos, TotalTarjetas, TotalEfectivo,
                             TotalEfectivoInformado, TotalOtros, CambioInicial, CambioFinal, DifCaja)
  VALUES (3341, '10/06/2026', 'CAJERA3341', '   1', '3341', '10/06/2026 08:00:00', '10/06/2026 20:00:00', 12100, 0, 0, 0, 0,
          500, 0, 12100, 12600, 0, 1000, 12600, 0);
INSERT INTO V_MV_CierreCaja00 (idcierre, id, CuentaMoneda, Denominacion, Cantidad, Valor) VALUES (3341, 1, '1.1.01', 'BILLETE 10000', 1, 10000);
INSERT INTO V_MV_CierreCaja00 (idcierre, id, CuentaMoneda, Denominacion, Cantidad, Valor) VALUES (3341, 2, '1.1.01', 'BILLETE 1000', 2, 2000);
INSERT INTO V_MV_CierreCaja00 (idcierre, id, CuentaMoneda, Denominacion, Cantidad, Valor) VALUES (3341, 3, '1.1.01', 'BILLETE 100', 6, 600);
INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA, USUARIO, FECHAHORA) VALUES ('10/06/2026', 1, 'CAJERA3341', '10/06/2026 20:00:00');
-- The money transfers of the counter ("Transferencias de dinero") go to box 3341.
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'TPV_CAJADESTINO', '3341', '', 0);
