#!/usr/bin/env python3
"""Reads an exported CSV file with Python's csv module and tells what it
holds: the transaction and split rows, the sum of the transactions'
amounts, the last running balance, whether each split transaction's lines
add up to its amount, and the payees, one per line."""
import csv
import sys
from decimal import Decimal

HEADER = ["type", "date", "check_number", "payee", "memo", "category", "amount", "cleared", "kind", "balance"]


def main(path):
    with open(path, newline="", encoding="utf-8") as file:
        rows = list(csv.reader(file, strict=True))
    if rows[0] != HEADER:
        sys.exit("unexpected header: %r" % rows[0])
    transactions, splits, total, balance = 0, 0, Decimal(0), None
    open_split, lines_add_up = None, True
    payees = []

    def close_split():
        nonlocal lines_add_up
        if open_split is not None and open_split[1] and open_split[0] != open_split[2]:
            lines_add_up = False

    for row in rows[1:]:
        if len(row) != len(HEADER):
            sys.exit("a row of %d fields: %r" % (len(row), row))
        record = dict(zip(HEADER, row))
        amount = Decimal(record["amount"])
        if record["type"] == "transaction":
            close_split()
            transactions += 1
            total += amount
            balance = Decimal(record["balance"])
            open_split = [amount, 0, Decimal(0)]
            payees.append(record["payee"])
        elif record["type"] == "split":
            splits += 1
            open_split[1] += 1
            open_split[2] += amount
        else:
            sys.exit("a row of type %r" % record["type"])
    close_split()
    print("transactions=%d" % transactions)
    print("splits=%d" % splits)
    print("sum=%s" % total)
    print("balance=%s" % balance)
    print("split lines add up=%s" % ("yes" if lines_add_up else "no"))
    for payee in payees:
        print("payee=%s" % payee)


if __name__ == "__main__":
    main(sys.argv[1])
