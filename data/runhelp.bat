@echo off
rem Opens the HXM help in the default web browser.
start "" "help\hxm.htm"
