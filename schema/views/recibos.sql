-- The open balance of each applied voucher, by account and by the voucher's type, point of sale,
-- number and letter, as a receipt prints it beside the voucher it applies.
CREATE VIEW VE_SALDOAPLICACION AS
  SELECT Cuenta AS CUENTA, TC AS TCO_ORIGEN, SUCURSAL AS SUCURSAL_ORIGEN, NUMERO AS NUMERO_ORIGEN,
         LETRA AS LETRA_ORIGEN, Saldo AS SALDO
  FROM VE_CPTES_SALDOS_TODOS_UNEG;
