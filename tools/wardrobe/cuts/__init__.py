"""Cuts: functions that draw one kind of garment in whatever fabric they are given."""
